// HTTP requests, and the device that carries them out.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    // Uploaded as it stands, by a POST.
    std::string Body;
};

// A request on its way and, once it is done, what came of it.
struct HttpOperation {
    HttpRequest Request;
    bool IsDone = false;
    // 0 if no server answered.
    int Status = 0;
    std::string Response;
    // Why the transfer failed; empty if a server answered, whatever its status.
    std::string Error;
    // Runs on the main thread, in the first frame that finds the operation done.
    std::function<void(const HttpOperation&)> Completed;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // The operation must stay alive until it is done or aborted.
    virtual void Start(HttpOperation& operation) = 0;
    virtual void Abort(HttpOperation& operation) = 0;
    // Moves the transfers on and fills in those that have ended, waiting at most this long for the network.
    virtual void Pump(int waitMilliseconds) = 0;
};

}  // namespace engine
