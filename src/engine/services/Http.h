// Sends HTTP requests through the installed HttpClient and completes them on the main thread.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/System.h"
#include "engine/services/HttpClient.h"

namespace engine {

class Http : public System {
public:
    Http();
    ~Http() override;

    // The operation is kept until it has completed, whether or not the caller holds on to it. Without an HttpClient
    // every request fails.
    std::shared_ptr<HttpOperation> Send(HttpRequest request);
    // Blocks for at most this much real time, and tells whether the operation is done.
    bool Wait(const HttpOperation& operation, double seconds);
    // The operation will not complete.
    void Abort(HttpOperation& operation);

    void Tick() override;

private:
    HttpClient* m_Client;
    std::vector<std::shared_ptr<HttpOperation>> m_Operations;
};

}  // namespace engine
