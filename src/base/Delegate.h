// A callback that can be compared and never allocates: a member function on an object, a plain function, or a lambda
// with a few plain captures (pointers, numbers, a Ref). Callbacks that capture more, and are never compared, are
// std::function.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>

namespace base {

template <class Signature>
class Delegate;

template <class Result, class... Args>
class Delegate<Result(Args...)> {
    static constexpr size_t Capacity = 40;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // Written `{this, &Oven::OnBaked}`. Two are equal when they have the same object and function.
    template <class T, class Method, class Owner>
    requires std::is_function_v<Method> && std::convertible_to<T*, const Owner*> Delegate(T* object,
                                                                                          Method Owner::*method) {
        Store(Member<Owner, Method>{const_cast<Owner*>(static_cast<const Owner*>(object)), method});
    }

    template <class F>
    requires(!std::same_as<F, Delegate> && std::is_invocable_r_v<Result, const F&, Args...>) Delegate(F function) {
        static_assert(sizeof(F) <= Capacity && std::is_trivially_copyable_v<F>, "Capture less, or bind a member.");
        Store(function);
    }

    Result operator()(Args... args) const {
        if (!m_Call) throw std::bad_function_call();
        // The call may overwrite or destroy this delegate.
        const Delegate copy = *this;
        return copy.m_Call(copy.m_Bytes.data(), std::forward<Args>(args)...);
    }

    explicit operator bool() const { return m_Call != nullptr; }
    bool operator==(const Delegate&) const = default;

private:
    template <class Owner, class Method>
    struct Member {
        Owner* Object;
        Method Owner::*Function;

        Result operator()(Args... args) const {
            return static_cast<Result>((Object->*Function)(std::forward<Args>(args)...));
        }
    };

    template <class F>
    void Store(const F& function) {
        if constexpr (!std::is_empty_v<F>) std::memcpy(m_Bytes.data(), &function, sizeof(F));
        m_Call = [](const std::byte* bytes, Args... args) -> Result {
            return static_cast<Result>((*std::launder(reinterpret_cast<const F*>(bytes)))(std::forward<Args>(args)...));
        };
    }

    Result (*m_Call)(const std::byte*, Args...) = nullptr;
    alignas(void*) std::array<std::byte, Capacity> m_Bytes{};
};

}  // namespace base
