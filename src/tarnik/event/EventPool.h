// Handlers by event id, and a queue of events for them. Dispatch is live: a handler that is added or removed while an
// event is under way counts for that event. Only Fire may be called from another thread.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "base/Delegate.h"
#include "base/UserData.h"
#include "tarnik/containers/TarnikMultiDictionary.h"
#include "tarnik/event/GameEventArgs.h"

namespace tarnik {

enum class EventPoolMode : uint8_t {
    Default = 0,
    AllowNoHandler = 1,
    AllowMultiHandler = 2,
    AllowDuplicateHandler = 4
};
std::true_type IsFlags(EventPoolMode);

template <std::derived_from<BaseEventArgs> T>
class EventPool {
public:
    using Handler = Delegate<void(const UserData& sender, T& e)>;

    explicit EventPool(EventPoolMode mode) : m_EventPoolMode(mode) {}

    // The number of ids that have a handler.
    int EventHandlerCount() const { return m_EventHandlers.Count(); }
    int Count(int id) const { return m_EventHandlers[id].Count(); }

    int EventCount() const {
        std::scoped_lock lock(m_QueueMutex);
        return m_Events.Count();
    }

    bool Check(int id, const Handler& handler) const {
        Require(handler, "Event handler is invalid.");
        return m_EventHandlers.Contains(id, handler);
    }

    void Subscribe(int id, const Handler& handler) {
        const bool isDuplicate = Check(id, handler);
        Require(Allows(EventPoolMode::AllowMultiHandler) || !m_EventHandlers.Contains(id),
                "Event '{0}' not allow multi handler.", id);
        Require(Allows(EventPoolMode::AllowDuplicateHandler) || !isDuplicate,
                "Event '{0}' not allow duplicate handler.", id);
        m_EventHandlers.Add(id, handler);
    }

    void Unsubscribe(int id, const Handler& handler) {
        Require(Check(id, handler), "Event '{0}' not exists specified handler.", id);
        const Node* removed = m_EventHandlers[id].Find(handler);
        for (const Node*& next : m_Cursors) {
            if (next == removed) next = HandlerAfter(*removed);
        }
        m_EventHandlers.Remove(id, handler);
    }

    // Receives the events whose id has no handler.
    void SetDefaultHandler(const Handler& handler) { m_DefaultHandler = handler; }

    void Fire(const UserData& sender, T* e) {
        Require(e, "Event is invalid.");
        std::scoped_lock lock(m_QueueMutex);
        m_Events.Enqueue({sender, e});
    }

    void FireNow(const UserData& sender, T* e) {
        Require(e, "Event is invalid.");
        Dispatch(sender, *e);
    }

    // Also dispatches what the handlers fire meanwhile.
    void Update(float, float) {
        while (DispatchOldest()) {
        }
    }

    void Clear() {
        std::scoped_lock lock(m_QueueMutex);
        m_Events.Clear();
    }

    void Shutdown() {
        Clear();
        std::fill(m_Cursors.begin(), m_Cursors.end(), nullptr);
        m_EventHandlers.Clear();
        m_DefaultHandler = nullptr;
    }

private:
    using Node = LinkedListNode<Handler>;

    struct Event {
        UserData Sender;
        T* EventArgs = nullptr;
    };

    // The end marker of an id's run is the one node without a handler.
    static const Node* HandlerAfter(const Node& node) { return node.Next()->Value ? node.Next() : nullptr; }

    bool Allows(EventPoolMode mode) const { return HasAny(m_EventPoolMode, mode); }

    bool DispatchOldest() {
        std::scoped_lock lock(m_QueueMutex);
        if (m_Events.IsEmpty()) return false;
        const Event event = m_Events.Dequeue();
        Dispatch(event.Sender, *event.EventArgs);
        return true;
    }

    void Dispatch(const UserData& sender, T& e) {
        const int id = e.Id();
        const Node* first = m_EventHandlers[id].First();
        const bool isHandled = first || m_DefaultHandler;
        const auto finish = [&] {
            m_Cursors.pop_back();
            ReferencePool::Release(&e);
        };

        m_Cursors.push_back(first);
        try {
            if (!first && m_DefaultHandler) m_DefaultHandler(sender, e);
            while (const Node* current = m_Cursors.back()) {
                m_Cursors.back() = HandlerAfter(*current);
                current->Value(sender, e);
            }
        } catch (...) {
            finish();
            throw;
        }
        finish();
        Require(isHandled || Allows(EventPoolMode::AllowNoHandler), "Event '{0}' not allow no handler.", id);
    }

    TarnikMultiDictionary<int, Handler> m_EventHandlers;
    RingQueue<Event> m_Events;
    // Handlers run while the drain holds it, and may fire.
    mutable std::recursive_mutex m_QueueMutex;
    // For each running dispatch, the innermost last: the handler that runs next.
    std::vector<const Node*> m_Cursors;
    const EventPoolMode m_EventPoolMode;
    Handler m_DefaultHandler;
};

}  // namespace tarnik
