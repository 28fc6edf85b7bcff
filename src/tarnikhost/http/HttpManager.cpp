/*
 * Sends GET requests without waiting and POST requests with a wait. A GET leaves its callback on
 * the operation; a POST holds up the calling thread and calls back itself before it returns.
 */
#include "tarnikhost/http/HttpManager.h"

#include "engine/scene/Engine.h"
#include "engine/services/Http.h"

namespace tarnikhost {
namespace {

constexpr double PostPatienceSeconds = 5;

}  // namespace

void HttpManager::GetRequest(std::string url, Callback requestCompleted) {
    SystemOf<Http>().Send({.Url = std::move(url)})->Completed = std::move(requestCompleted);
}

void HttpManager::PostRequest(std::string url, std::string json, const Callback& requestCompleted) {
    Http& http = SystemOf<Http>();
    const auto operation = http.Send({.Method = HttpMethod::Post,
                                      .Url = std::move(url),
                                      .Headers = {{"Content-Type", "application/json;charset=utf-8"}},
                                      .Body = std::move(json)});
    if (!http.Wait(*operation, PostPatienceSeconds)) {
        // After the time limit the request is aborted and the callback is skipped, so a caller
        // learns of the timeout just by not being called.
        http.Abort(*operation);
    } else if (requestCompleted) {
        requestCompleted(*operation);
    }
}

}  // namespace tarnikhost
