/*
 * Switches costumes by turning their scene objects on and off.
 */
#include "progression/dress/DressObjectInfo.h"

#include "engine/content/Fields.h"

namespace game {

void DressObjectInfo::ShowOnly(const std::vector<DressObjectInfo>& dresses, int index) {
    for (int i = 0; i < std::ssize(dresses); ++i) {
        // With index 1 of three costumes, 0 and 2 are hidden first; an object shared by 0 and 1
        // goes off here and on again below.
        if (i != index) dresses[i].SetVisible(false);
    }
    // Last, because costumes may share objects.
    if (index >= 0 && index < std::ssize(dresses)) dresses[index].SetVisible(true);
}

void DressObjectInfo::SetVisible(bool isVisible) const {
    for (const Ref<SceneObject>& piece : dressObjs) piece->SetActive(isVisible);
}

void DressObjectInfo::Describe(Fields& fields) {
    fields.Required("dressObjs", dressObjs);
}

}  // namespace game
