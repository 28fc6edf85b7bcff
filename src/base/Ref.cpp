/*
 * Turns the dereference of an empty or dead Ref into an Error naming its type, taken from the
 * signature passed in.
 */
#include "base/Ref.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Signature.h"

namespace base {

void ThrowBadRef(bool wasSet, const char* where) {
    throw Error(
        Format(wasSet ? "The referenced {0} is gone." : "The reference to a {0} is empty.", TemplateArgumentIn(where)));
}

}  // namespace base
