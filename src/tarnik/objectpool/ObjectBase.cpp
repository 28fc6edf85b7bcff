/*
 * Fills a pooled object for use and wipes it again, so that nothing is carried over to its next
 * use.
 */
#include "tarnik/objectpool/ObjectBase.h"

#include "tarnik/utility/TarnikException.h"

namespace tarnik {

void ObjectBase::Clear() {
    m_Name.clear();
    m_Target = nullptr;
    Locked = false;
    Priority = 0;
    LastUseTime = 0;
}

void ObjectBase::Initialize(std::string_view name, Object* target, bool locked, int priority) {
    Require(target, "Target '{0}' is invalid.", name);
    m_Name = name;
    m_Target = target;
    Locked = locked;
    Priority = priority;
    // Expiry counts from here for an object that is never spawned.
    LastUseTime = Clock::UtcNow();
}

}  // namespace tarnik
