// A weak reference, for anything kept across frames. It tests false once its object was destroyed or released to its
// pool, also when the same instance is in use again, and throws when it is dereferenced then.
#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "base/Object.h"

namespace base {

[[noreturn]] void ThrowBadRef(bool wasSet, const char* where);

// T is a class derived from Object, or an interface that such a class implements.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* pointer) {
        if (!pointer) return;
        const Object* object;
        if constexpr (std::derived_from<U, Object>) {
            object = pointer;
        } else {
            object = &dynamic_cast<const Object&>(*pointer);
        }
        m_Pointer = pointer;
        m_Lifeline = object->m_Lifeline;
        m_Generation = object->m_Expired ? 0 : m_Lifeline->Generation;
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : m_Pointer(other.Get()), m_Generation(other.m_Generation) {
        if (m_Pointer) m_Lifeline = other.m_Lifeline;
    }

    // Null when empty or dead. Tests and comparisons go through this conversion too.
    T* Get() const { return m_Lifeline && m_Lifeline->Generation == m_Generation ? m_Pointer : nullptr; }
    operator T*() const { return Get(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* pointer = Get();
        if (!pointer) [[unlikely]]
            ThrowBadRef(m_Lifeline != nullptr, __PRETTY_FUNCTION__);
        return pointer;
    }

    // The same object as another class or interface; empty if it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    template <class U>
    friend class Ref;

    T* m_Pointer = nullptr;
    const Lifeline* m_Lifeline = nullptr;
    uint32_t m_Generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace base
