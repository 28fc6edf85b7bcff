/*
 * Turns a type name or a custom component into a helper in the scene. A name that is not empty
 * wins over the custom helper; failures are logged as warnings and give null, which callers must
 * test.
 */
#include "tarnikhost/host/Helper.h"

#include "tarnik/utility/Utility.h"
#include "tarnikhost/host/Log.h"
#include "tarnikhost/util/SceneNodeExtension.h"

namespace tarnikhost {

Component* Helper::Create(std::string_view helperTypeName, Component* customHelper, int index, const Type& wanted,
                          bool (*fits)(const Type&)) {
    if (helperTypeName.empty()) {
        if (!customHelper) {
            Log::Warning("You must set custom helper with '{0}' type first.", wanted);
            return nullptr;
        }
        // Index 0 takes a helper that is already in the scene as it is. A higher index, or a
        // helper outside the scene, gets a copy, so index 1 never shares the object of index 0.
        if (index <= 0 && SceneNodeExtension::InScene(customHelper->Node())) return customHelper;
        return Instantiate(customHelper->Node()).GetComponent(customHelper->GetType());
    }

    const Type* type = Utility::Assembly::GetType(helperTypeName);
    // The type is checked before the object is created, so a refused type leaves no stray object
    // in the scene.
    if (type && fits(*type)) return &SceneObject::Create("").AddComponent(*type);
    if (type) {
        Log::Warning("Type '{0}' is not assignable from '{1}'.", wanted, *type);
    } else {
        Log::Warning("Can not find helper type '{0}'.", helperTypeName);
    }
    return nullptr;
}

}  // namespace tarnikhost
