/*
 * Runs HTTP requests on curl's multi interface, which makes progress only while Pump is called.
 * Start ties a Transfer to the caller's HttpOperation and adds it to the shared session; Pump
 * moves the data, lets Finish write the outcome into the operation and then drops the transfer.
 * The operation is held by reference, so it must stay alive and in place until it is done or
 * aborted.
 */
#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

using engine::HttpOperation;

constexpr long TimeoutSeconds = 60;
constexpr long MaxRedirects = 8;
constexpr const char* Protocols = "http,https";

// Curl passes an element size of 1, so count is the number of bytes. Returning any other number
// would make curl fail the transfer.
size_t AppendResponse(char* bytes, size_t, size_t count, void* response) {
    static_cast<std::string*>(response)->append(bytes, count);
    return count;
}

}  // namespace

class CurlHttpClient::Session {
public:
    Session() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) Handle = curl_multi_init();
        if (!Handle) throw std::runtime_error("The HTTP library could not be started.");
    }

    ~Session() {
        curl_multi_cleanup(Handle);
        curl_global_cleanup();
    }

    CURLM* Handle = nullptr;
};

class CurlHttpClient::Transfer {
public:
    Transfer(Session& session, HttpOperation& operation) : Operation(operation), m_Session(session) {}

    // The handle leaves the session before it is freed, and the header list goes last because curl
    // uses it without copying. Abort relies on this to cancel a running request.
    ~Transfer() {
        curl_multi_remove_handle(m_Session.Handle, Handle);
        curl_easy_cleanup(Handle);
        curl_slist_free_all(m_Headers);
    }

    CURLcode Start() {
        const engine::HttpRequest& request = Operation.Request;
        for (const auto& [name, value] : request.Headers) {
            const std::string line = name + ": " + value;
            // A line break would let a value smuggle in headers of its own.
            if (line.find_first_of("\r\n") != std::string::npos) return CURLE_BAD_FUNCTION_ARGUMENT;
            m_Headers = curl_slist_append(m_Headers, line.c_str());
        }
        curl_easy_setopt(Handle, CURLOPT_HTTPHEADER, m_Headers);
        curl_easy_setopt(Handle, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(Handle, CURLOPT_PROTOCOLS_STR, Protocols);
        // Redirects get the same limit, so a server cannot send the request on to another kind of
        // protocol.
        curl_easy_setopt(Handle, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(Handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(Handle, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(Handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(Handle, CURLOPT_SSL_VERIFYHOST, 2L);
        // Limits the whole transfer, including redirects, and not just the wait for a connection.
        curl_easy_setopt(Handle, CURLOPT_TIMEOUT, TimeoutSeconds);
        curl_easy_setopt(Handle, CURLOPT_WRITEFUNCTION, AppendResponse);
        curl_easy_setopt(Handle, CURLOPT_WRITEDATA, &Operation.Response);
        if (request.Method == engine::HttpMethod::Post) {
            // With an explicit size the body may contain zero bytes. Curl does not copy it, so the
            // request's body must not change while the transfer runs.
            curl_easy_setopt(Handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            curl_easy_setopt(Handle, CURLOPT_POSTFIELDS, request.Body.data());
        }
        // A null handle from curl_easy_init ends up here as well, since adding it fails. The multi
        // error is turned into an easy one because Finish takes that kind.
        return curl_multi_add_handle(m_Session.Handle, Handle) == CURLM_OK ? CURLE_OK : CURLE_FAILED_INIT;
    }

    // Error reports a failed transfer, not a refusing server: a 404 that arrives whole gives
    // Status 404 and leaves Error untouched. Without any response the status is 0.
    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(Handle, CURLINFO_RESPONSE_CODE, &status);
        Operation.Status = static_cast<int>(status);
        if (result != CURLE_OK) Operation.Error = curl_easy_strerror(result);
        Operation.IsDone = true;
    }

    HttpOperation& Operation;
    CURL* const Handle = curl_easy_init();

private:
    Session& m_Session;
    curl_slist* m_Headers = nullptr;
};

CurlHttpClient::CurlHttpClient() = default;

// Defined here, where Session and Transfer are complete types. The transfers are destroyed before
// the session, being declared after it, and they still need its handle.
CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Start(HttpOperation& operation) {
    if (!m_Session) m_Session = std::make_unique<Session>();
    auto transfer = std::make_unique<Transfer>(*m_Session, operation);
    // A request that cannot start is already done, with its error set, when this returns, and it
    // never joins the list.
    if (const CURLcode result = transfer->Start(); result != CURLE_OK) return transfer->Finish(result);
    m_Transfers.push_back(std::move(transfer));
}

void CurlHttpClient::Abort(HttpOperation& operation) {
    std::erase_if(m_Transfers, [&](const auto& transfer) { return &transfer->Operation == &operation; });
}

void CurlHttpClient::Pump(int waitMilliseconds) {
    // Also guards the session, which does not exist before the first request.
    if (m_Transfers.empty()) return;
    // Returns early when a connection has something to do, so the time given is an upper limit.
    if (waitMilliseconds > 0) curl_multi_poll(m_Session->Handle, nullptr, 0, waitMilliseconds, nullptr);
    int count = 0;
    curl_multi_perform(m_Session->Handle, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_Session->Handle, &count)) {
        for (const auto& transfer : m_Transfers) {
            // Finish just marks the operation. Erasing here would disturb the loop and take the
            // handle out of the session while its message is still being read.
            if (transfer->Handle == message->easy_handle) transfer->Finish(message->data.result);
        }
    }
    std::erase_if(m_Transfers, [](const auto& transfer) { return transfer->Operation.IsDone; });
}

}  // namespace platform
