// Makes the engine-side adapters that core modules call, from a type name or from one that the scene provides.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "tarnik/utility/Cast.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

class Helper {
public:
    // Empty, after a warning, if there is no such helper. A custom helper is copied for every index above 0.
    template <class T>
    static Ref<T> CreateHelper(std::string_view helperTypeName, std::type_identity_t<T>* customHelper, int index = 0) {
        return static_cast<T*>(Create(helperTypeName, customHelper, index, TypeOf<T>(), &DerivesFrom<T>));
    }

private:
    static Component* Create(std::string_view helperTypeName, Component* customHelper, int index, const Type& wanted,
                             bool (*fits)(const Type&));
};

}  // namespace tarnikhost
