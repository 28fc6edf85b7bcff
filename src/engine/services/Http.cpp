/*
 * Keeps each sent operation in a list until it is completed or aborted. Send hands it to the
 * client, Tick lets the client move the transfers on without waiting and then runs the callbacks
 * of those that are done, and Wait pumps the client in short slices without running callbacks.
 */
#include "engine/services/Http.h"

#include <algorithm>
#include <chrono>

#include "base/Console.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr int WaitSliceMilliseconds = 10;

}  // namespace

Http::Http() : System(Phase::Services), m_Client(DeviceOf<HttpClient>()) {}

Http::~Http() {
    while (!m_Operations.empty()) Abort(*m_Operations.back());
}

std::shared_ptr<HttpOperation> Http::Send(HttpRequest request) {
    auto operation = std::make_shared<HttpOperation>(HttpOperation{.Request = std::move(request)});
    if (m_Client) {
        m_Client->Start(*operation);
    } else {
        operation->Error = "There is no network.";
        // Completed is left to the next Tick, so a caller can still set it after Send returns, as
        // with a real transfer.
        operation->IsDone = true;
    }
    return m_Operations.emplace_back(std::move(operation));
}

// Without a client, Send has already marked the operation done, so the loop never reaches
// m_Client.
bool Http::Wait(const HttpOperation& operation, double seconds) {
    // Not the game's clock: an injected one stands still while this blocks.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!operation.IsDone && std::chrono::steady_clock::now() <= deadline) m_Client->Pump(WaitSliceMilliseconds);
    return operation.IsDone;
}

void Http::Abort(HttpOperation& operation) {
    // The client lets go first, since erasing may drop the last reference to the operation.
    if (m_Client) m_Client->Abort(operation);
    std::erase_if(m_Operations, [&](const auto& kept) { return kept.get() == &operation; });
}

void Http::Tick() {
    if (m_Operations.empty()) return;
    if (m_Client) m_Client->Pump(0);
    // A callback may send or abort others.
    for (const auto& operation : std::vector(m_Operations)) {
        // Erasing nothing means that an earlier callback in this loop aborted the operation, so
        // its own must not run.
        if (!operation->IsDone || std::erase(m_Operations, operation) == 0 || !operation->Completed) continue;
        Guarded("HTTP completion", [&] { std::exchange(operation->Completed, {})(*operation); });
    }
}

}  // namespace engine
