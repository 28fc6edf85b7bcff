// Checked casts, for objects that are stored or created without their type.
#pragma once

#include <memory>

#include "base/Error.h"
#include "tarnik/Prelude.h"

namespace tarnik {

class InvalidCastError : public base::Error {
public:
    using base::Error::Error;
};

[[noreturn]] void ThrowInvalidCast(const Type& actual, const Type& wanted);

// Nothing stays nothing; an object that is no T throws.
template <class T>
Ref<T> CheckedCast(Object* object) {
    T* cast = dynamic_cast<T*>(object);
    if (object && !cast) ThrowInvalidCast(object->GetType(), TypeOf<T>());
    return cast;
}

// A new object of a registered type, which must be a T.
template <class T>
std::unique_ptr<T> CreateAs(const Type& type) {
    std::unique_ptr<Object> object = type.Create();
    std::unique_ptr<T> cast(CheckedCast<T>(object.get()).Get());
    object.release();
    return cast;
}

// Whether the objects of a registered type are Ts. Its registration need not have named T as a base.
template <class T>
bool DerivesFrom(const Type& type) {
    return type.Is(TypeOf<T>()) || (type.Make && dynamic_cast<T*>(type.Create().get()));
}

}  // namespace tarnik
