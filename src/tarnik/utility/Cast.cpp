#include "tarnik/utility/Cast.h"

#include "base/Format.h"

namespace tarnik {

void ThrowInvalidCast(const Type& actual, const Type& wanted) {
    throw InvalidCastError(Format("Can not cast '{0}' to '{1}'.", actual, wanted));
}

}  // namespace tarnik
