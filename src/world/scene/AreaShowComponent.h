// Switches the floors, walls and scenery of a world by the number of its unlocked areas.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace game {

class AreaShowComponent : public Component {
public:
    std::vector<Ref<SceneObject>> AllAreaList;
    // For each number of unlocked areas, the indices of what is shown.
    std::array<std::vector<int>, 8> ShowAreaIndexLists;

    // Hides the rest.
    void ShowArea(std::span<const int> showList);
    // Does nothing for a level that has no list.
    void ShowLevel(int areaShowLevel);

    void Describe(Fields& fields) override;
};

}  // namespace game
