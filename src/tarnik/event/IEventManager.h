// The event module, through which the parts of the game talk without knowing each other. It is updated first.
#pragma once

#include "tarnik/event/EventHandler.h"

namespace tarnik {

class IEventManager {
public:
    virtual ~IEventManager() = default;

    // The number of ids that have a handler.
    virtual int EventHandlerCount() const = 0;
    // The number of queued events.
    virtual int EventCount() const = 0;
    virtual int Count(int id) const = 0;
    virtual bool Check(int id, const GameEventHandler& handler) const = 0;

    // Subscribing a handler twice throws, and so does unsubscribing one that is not subscribed.
    virtual void Subscribe(int id, const GameEventHandler& handler) = 0;
    virtual void Unsubscribe(int id, const GameEventHandler& handler) = 0;
    virtual void SetDefaultHandler(const GameEventHandler& handler) = 0;

    // Queues the event for the next update.
    virtual void Fire(const UserData& sender, GameEventArgs* e) = 0;
    // Runs the handlers before it returns.
    virtual void FireNow(const UserData& sender, GameEventArgs* e) = 0;
};

}  // namespace tarnik
