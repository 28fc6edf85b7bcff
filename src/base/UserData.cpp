/*
 * Reports a failed cast of user data, naming the type held, or "nothing", and the type wanted.
 */
#include "base/UserData.h"

#include "base/Error.h"
#include "base/Format.h"

namespace base {

void UserData::ThrowBadCast(const Type& wanted) const {
    // A held object is named by its exact type; m_PlainType counts only without one.
    const Type* held = m_Object ? &m_Object->GetType() : m_PlainType;
    throw Error(Format("User data holds {0}, not {1}.", held ? held->FullName : "nothing", wanted));
}

}  // namespace base
