// What a caller hands to a form, an entity or a row: anything or nothing, with identity and a checked cast.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "base/Ref.h"
#include "base/Type.h"

namespace base {

// A pointer or a Ref is borrowed, and one to an Object becomes nothing when that object's life ends. A shared_ptr is
// shared. Any other value is moved into a box, which copies of the UserData share.
class UserData {
public:
    UserData() = default;
    UserData(std::nullptr_t) {}
    UserData(const char* text) : UserData(std::string(text)) {}

    template <class T>
    UserData(T* pointer) {
        Point(const_cast<std::remove_const_t<T>*>(pointer));
    }

    template <class T>
    UserData(Ref<T> reference) : UserData(reference.Get()) {}

    template <class T>
    UserData(std::shared_ptr<T> shared) : UserData(shared.get()) {
        m_Owner = std::move(shared);
    }

    template <class T>
    UserData(T value) : UserData(std::make_shared<T>(std::move(value))) {}

    // Null if this holds no T. An Object is found by any of its base classes and interfaces, the rest by exact type.
    template <class T>
    T* As() const {
        if constexpr (std::is_class_v<T>) {
            if (Object* object = m_Object) return dynamic_cast<T*>(object);
        }
        return m_PlainType == &TypeOf<std::remove_const_t<T>>() ? static_cast<T*>(m_Plain) : nullptr;
    }

    // Throws if this holds no T.
    template <class T>
    T& Get() const {
        T* value = As<T>();
        if (!value) ThrowBadCast(TypeOf<std::remove_const_t<T>>());
        return *value;
    }

    explicit operator bool() const { return Address() != nullptr; }
    bool operator==(const UserData& other) const { return Address() == other.Address(); }

private:
    template <class T>
    void Point(T* pointer) {
        if (!pointer) return;
        if constexpr (std::derived_from<T, Object>) {
            m_Object = pointer;
        } else {
            if constexpr (std::is_polymorphic_v<T>) m_Object = dynamic_cast<Object*>(pointer);
            if (m_Object) return;
            m_Plain = pointer;
            m_PlainType = &TypeOf<T>();
        }
    }

    const void* Address() const { return m_Plain ? m_Plain : m_Object.Get(); }
    [[noreturn]] void ThrowBadCast(const Type& wanted) const;

    Ref<Object> m_Object;
    void* m_Plain = nullptr;
    const Type* m_PlainType = nullptr;
    std::shared_ptr<const void> m_Owner;
};

}  // namespace base
