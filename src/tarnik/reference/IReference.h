// The base of everything that the reference pool recycles.
#pragma once

#include "tarnik/Prelude.h"

namespace tarnik {

class IReference : public Object {
public:
    IReference() = default;
    // Being in the pool belongs to the instance, not to its value.
    IReference(const IReference& other) : Object(other) {}
    IReference& operator=(const IReference&) { return *this; }

    // Runs on release: lets go of what the object holds. Refs to the object die right after it.
    virtual void Clear() = 0;

private:
    friend class ReferenceCollection;

    int m_TimesInPool = 0;
};

}  // namespace tarnik
