/*
 * Records what an owner has subscribed, so that everything can be undone together. Handlers are
 * kept in dicEventHandler in step with the event component, and other handles in unRegisters;
 * Clear undoes both. Subscribing creates its subscriber on first use.
 */
#include "tarnikhost/events/EventSubscriber.h"

#include "tarnikhost/events/EventComponent.h"

namespace tarnikhost {

EventSubscriber* EventSubscriber::Create(Object* owner) {
    auto* subscriber = ReferencePool::Acquire<EventSubscriber>();
    subscriber->Owner = owner;
    return subscriber;
}

void EventSubscriber::Subscribe(const Subscription& subscription) {
    if (!subscription.Handler) throw Error("Event handler is invalid.");
    // Recorded before the component is called. Should that call fail, UnSubscribeAll finds through
    // Check that there is nothing to remove.
    dicEventHandler.push_back(subscription);
    GameEntry::GetComponent<EventComponent>()->Subscribe(subscription.Id, subscription.Handler);
}

void EventSubscriber::UnSubscribe(const Subscription& subscription) {
    // An unknown subscription throws before anything changes. Of equal records, only the first is
    // removed.
    const auto found = std::ranges::find(dicEventHandler, subscription);
    if (found == dicEventHandler.end())
        throw Error(Format("Event '{0}' not exists specified handler.", subscription.Id));
    dicEventHandler.erase(found);
    GameEntry::GetComponent<EventComponent>()->Unsubscribe(subscription.Id, subscription.Handler);
}

void EventSubscriber::UnSubscribeAll() {
    // At shutdown the event component may already be gone, and then the records are simply
    // dropped.
    if (const Ref<EventComponent> events = GameEntry::GetComponent<EventComponent>()) {
        for (const Subscription& each : dicEventHandler) {
            if (events->Check(each.Id, each.Handler)) events->Unsubscribe(each.Id, each.Handler);
        }
    }
    dicEventHandler.clear();
}

void EventSubscriber::UnRegister(IUnRegister handle) {
    // The handle is passed by value, so it is still usable after its entry is erased.
    std::erase(unRegisters, handle);
    handle.UnRegister();
}

void EventSubscriber::UnAllRegister() {
    for (IUnRegister& handle : unRegisters) handle.UnRegister();
    unRegisters.clear();
}

void EventSubscriber::Clear() {
    UnSubscribeAll();
    UnAllRegister();
    Owner = nullptr;
}

void Subscribing::UnSubscribe(const Subscription& subscription) {
    // Without a subscriber there is nothing to undo, so this does nothing instead of throwing.
    if (m_EventSubscriber) m_EventSubscriber->UnSubscribe(subscription);
}

void Subscribing::UnAllRegister() {
    if (m_EventSubscriber) m_EventSubscriber->UnAllRegister();
}

EventSubscriber& Subscribing::Subscriber() {
    // Subscribing is not itself an Object, so the owner is found by a cast across to the class
    // that combines the two.
    if (!m_EventSubscriber) m_EventSubscriber = EventSubscriber::Create(dynamic_cast<Object*>(this));
    return *m_EventSubscriber;
}

void Subscribing::ReleaseSubscriber() {
    ReferencePool::ReleaseIfHeld(m_EventSubscriber);
}

}  // namespace tarnikhost
