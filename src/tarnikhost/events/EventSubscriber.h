// One owner's event subscriptions and registrations on observable values, kept so that one call ends them all.
#pragma once

#include <vector>

#include "tarnik/event/EventHandler.h"
#include "tarnik/variable/BindableProperty.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

class EventSubscriber : public IReference {
public:
    static EventSubscriber* Create(Object* owner);

    Ref<Object> Owner;

    void Subscribe(const Subscription& subscription);
    // Throws if it was not subscribed through this subscriber.
    void UnSubscribe(const Subscription& subscription);
    void UnSubscribeAll();

    template <class T>
    IUnRegister Register(BindableProperty<T>& property, const typename BindableProperty<T>::Callback& onValueChanged) {
        return unRegisters.emplace_back(property.Register(onValueChanged));
    }
    void UnRegister(IUnRegister handle);
    void UnAllRegister();

    void Clear() override;

private:
    std::vector<Subscription> dicEventHandler;
    std::vector<IUnRegister> unRegisters;
};

// Gives a class a subscriber, made when it is first needed:
//
//     Subscribe({this, &Oven::OnLevelChanged});     // void OnLevelChanged(const LevelChangedEventArg& e)
//     Subscribe<UnstuckEventArg>(this, &Player::Respawn);
//     Register(*info.IsUnlock, {this, &Oven::OnUnlockChanged});
class Subscribing {
public:
    virtual ~Subscribing() = default;

    void Subscribe(const Subscription& subscription) { Subscriber().Subscribe(subscription); }
    void Subscribe(int id, const GameEventHandler& handler) { Subscribe(Subscription(id, handler)); }
    template <class E, class... Callee>
    void Subscribe(Callee... callee) {
        Subscribe(Subscription::To<E>(callee...));
    }
    void UnSubscribe(const Subscription& subscription);

    template <class T>
    IUnRegister Register(BindableProperty<T>& property, const typename BindableProperty<T>::Callback& onValueChanged) {
        return Subscriber().Register(property, onValueChanged);
    }
    void UnRegister(IUnRegister handle) { Subscriber().UnRegister(handle); }
    void UnAllRegister();

protected:
    EventSubscriber& Subscriber();
    // Ends every subscription and registration.
    void ReleaseSubscriber();

private:
    Ref<EventSubscriber> m_EventSubscriber;
};

// A pooled object that listens until it is released.
class DataSubscriberBase : public IReference, public Subscribing {
public:
    void InitEventSubscriber() { Subscriber(); }
    virtual void SubscribeEvent() = 0;
    void Clear() override { ReleaseSubscriber(); }
};

}  // namespace tarnikhost
