// An HTTP server on a free loopback port that answers each request with the request's own text. It answers the path
// /missing with 404, sends /to-file on to a file: address and never answers /silent.
#pragma once

#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace support {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string Url(std::string_view path) const;

private:
    void Serve();

    int m_Socket;
    int m_Port = 0;
    std::vector<int> m_Connections;
    std::thread m_Thread;
};

}  // namespace support
