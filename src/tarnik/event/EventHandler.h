// Handlers of game events, and the way from a function that takes one event class to such a handler.
#pragma once

#include <type_traits>

#include "base/Delegate.h"
#include "base/UserData.h"
#include "tarnik/event/GameEventArgs.h"

namespace tarnik {

using GameEventHandler = Delegate<void(const UserData& sender, GameEventArgs& e)>;

// A handler with the id of the event that it is for. Two that were made from the same arguments are equal.
class Subscription {
public:
    Subscription(int id, GameEventHandler handler) : Id(id), Handler(handler) {}

    // For `void OnBaked(const OvenBakedEventArg& e)`.
    template <class T, class Owner, class E>
    Subscription(T* object, void (Owner::*method)(const E&)) : Subscription(To<E>(object, method)) {}

    // The member function or lambda takes (e), (sender, e) or nothing.
    template <class E, class T, class Owner, class Method>
    static Subscription To(T* object, Method Owner::*method) {
        return {E::EventId(), MemberCall<E, Owner, Method>{object, method}};
    }

    template <class E, class Function>
    static Subscription To(Function function) {
        return {E::EventId(), FunctionCall<E, Function>{function}};
    }

    bool operator==(const Subscription&) const = default;

    int Id;
    GameEventHandler Handler;

private:
    template <class E, class Function, class... Target>
    static void Call(const UserData& sender, GameEventArgs& e, const Function& function, Target... target) {
        if constexpr (std::is_invocable_v<const Function&, Target..., E&>) {
            std::invoke(function, target..., static_cast<E&>(e));
        } else if constexpr (std::is_invocable_v<const Function&, Target...>) {
            std::invoke(function, target...);
        } else {
            std::invoke(function, target..., sender, static_cast<E&>(e));
        }
    }

    template <class E, class Owner, class Method>
    struct MemberCall {
        Owner* Target;
        Method Owner::*Callee;

        void operator()(const UserData& sender, GameEventArgs& e) const { Call<E>(sender, e, Callee, Target); }
    };

    template <class E, class Function>
    struct FunctionCall {
        [[no_unique_address]] Function Callee;

        void operator()(const UserData& sender, GameEventArgs& e) const { Call<E>(sender, e, Callee); }
    };
};

}  // namespace tarnik
