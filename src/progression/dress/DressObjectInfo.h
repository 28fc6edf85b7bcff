// The objects that make up one costume on a character.
#pragma once

#include <vector>

#include "game/Prelude.h"

namespace game {

struct DressObjectInfo {
    // Shows the costume at the index and hides the others; an index outside the list hides all. A costume's index is
    // its id less 1.
    static void ShowOnly(const std::vector<DressObjectInfo>& dresses, int index);

    std::vector<Ref<SceneObject>> dressObjs;

    void SetVisible(bool isVisible) const;
    void Describe(Fields& fields);
};

}  // namespace game
