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
    void ShowLockArea() { ShowLevel(0); }
    void ShowUnlock1Area() { ShowLevel(1); }
    void ShowUnlock2Area() { ShowLevel(2); }
    void ShowUnlock3Area() { ShowLevel(3); }
    void ShowUnlock4Area() { ShowLevel(4); }
    void ShowUnlock5Area() { ShowLevel(5); }
    void ShowUnlock6Area() { ShowLevel(6); }
    void ShowUnlock7Area() { ShowLevel(7); }
    // Does nothing for a level that has no list.
    void ShowLevel(int areaShowLevel);

    void Describe(Fields& fields) override;
};

}  // namespace game
