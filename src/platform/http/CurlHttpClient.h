// HTTP on libcurl, without a thread of our own: http and https only, with certificates checked.
#pragma once

#include <memory>
#include <vector>

#include "engine/services/HttpClient.h"

namespace platform {

class CurlHttpClient : public engine::HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    void Start(engine::HttpOperation& operation) override;
    void Abort(engine::HttpOperation& operation) override;
    void Pump(int waitMilliseconds) override;

private:
    class Session;
    class Transfer;

    // Made for the first request: most runs send none.
    std::unique_ptr<Session> m_Session;
    std::vector<std::unique_ptr<Transfer>> m_Transfers;
};

}  // namespace platform
