// Sends one HTTP request and hands the finished operation to a callback, which looks at its status and error itself.
#pragma once

#include <functional>
#include <string>

#include "engine/services/HttpClient.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

class HttpManager {
public:
    using Callback = std::function<void(const HttpOperation&)>;

    // Calls back in a later frame.
    static void GetRequest(std::string url, Callback requestCompleted);
    // Blocks until it has called back, or for five seconds; then it gives up and never does.
    static void PostRequest(std::string url, std::string json, const Callback& requestCompleted);
};

}  // namespace tarnikhost
