// The root of everything that can be referred to weakly or created by name: scene objects, components, pooled objects.
#pragma once

#include <cstdint>

namespace base {

class Type;

// Outlives its object, so that a Ref can still ask about it.
struct Lifeline {
    uint32_t Generation = 1;
    Lifeline* NextFree = nullptr;
};

class Object {
public:
    Object();
    // A copy is another object: no Ref to the original leads to it.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    // The exact type.
    const Type& GetType() const;

    // Kills every Ref to this object, also those made from now on. For whoever owns it: the pool, the scene.
    void Expire();
    // Begins a new life, which earlier Refs do not see.
    void Renew() { m_Expired = false; }
    bool IsExpired() const { return m_Expired; }

private:
    template <class T>
    friend class Ref;

    Lifeline* m_Lifeline;
    mutable const Type* m_Type = nullptr;
    bool m_Expired = false;
};

}  // namespace base
