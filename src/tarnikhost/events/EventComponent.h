// The scene's front of the event module.
#pragma once

#include "tarnik/event/IEventManager.h"
#include "tarnikhost/host/TarnikComponent.h"

namespace tarnikhost {

// Passes calls straight on to the manager that OnWake fetches, so the component can be used only
// after it has woken. Apart from Check, the methods use the manager without testing for it, and
// must not be called once it is gone.
class EventComponent : public TarnikComponent, public IEventManager {
public:
    int EventHandlerCount() const override { return m_EventManager->EventHandlerCount(); }
    int EventCount() const override { return m_EventManager->EventCount(); }
    int Count(int id) const override { return m_EventManager->Count(id); }
    // Nothing is subscribed once the core has shut down.
    bool Check(int id, const GameEventHandler& handler) const override {
        // The test lets EventSubscriber ask during a late teardown: it gets false and so does not
        // go on to Unsubscribe, which needs the manager.
        return m_EventManager && m_EventManager->Check(id, handler);
    }
    void Subscribe(int id, const GameEventHandler& handler) override { m_EventManager->Subscribe(id, handler); }
    void Unsubscribe(int id, const GameEventHandler& handler) override { m_EventManager->Unsubscribe(id, handler); }
    void SetDefaultHandler(const GameEventHandler& handler) override { m_EventManager->SetDefaultHandler(handler); }
    void Fire(const UserData& sender, GameEventArgs* e) override { m_EventManager->Fire(sender, e); }
    void FireNow(const UserData& sender, GameEventArgs* e) override { m_EventManager->FireNow(sender, e); }

private:
    void OnWake() override { m_EventManager = WakeWith<IEventManager>("Event"); }

    Ref<IEventManager> m_EventManager;
};

}  // namespace tarnikhost
