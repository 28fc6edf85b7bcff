// The bases of event arguments. They are pooled: a sender does not touch them after firing, and a handler does not keep
// them.
#pragma once

#include <tuple>
#include <utility>

#include "tarnik/reference/ReferencePool.h"

namespace tarnik {

class BaseEventArgs : public IReference {
public:
    virtual int Id() const = 0;
};

// What travels through the event module.
class GameEventArgs : public BaseEventArgs {};

// A module's own notification, which does not.
class TarnikEventArgs : public IReference {};

// All that an event class needs. One without a payload has an empty body.
//
//     struct OvenBakedEventArg : PooledEvent<OvenBakedEventArg> {
//         Ref<Oven> Source;
//         int Count = 1;
//         auto Payload() { return std::tie(Source, Count); }
//     };
template <class T>
class PooledEvent : public GameEventArgs {
public:
    // Distinct within a run; never stored.
    static int EventId() { return TypeOf<T>().Id; }
    int Id() const final { return EventId(); }

    // The values go to the fields in the order of Payload(); the fields left over have their defaults.
    template <class... Values>
    static T* Create(Values&&... values) {
        T* e = ReferencePool::Acquire<T>();
        if constexpr (sizeof...(Values) > 0) {
            Fill(e->Payload(), std::index_sequence_for<Values...>(), std::forward<Values>(values)...);
        }
        return e;
    }

    void Clear() override { static_cast<T&>(*this) = T(); }

private:
    template <class Fields, size_t... Index, class... Values>
    static void Fill(Fields fields, std::index_sequence<Index...>, Values&&... values) {
        ((std::get<Index>(fields) = std::forward<Values>(values)), ...);
    }
};

}  // namespace tarnik
