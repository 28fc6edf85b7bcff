// A set of objects of which at most one is shown.
#pragma once

#include <span>
#include <vector>

#include "base/Delegate.h"
#include "game/Prelude.h"
#include "tarnik/reference/ReferencePool.h"

namespace game {

class MutualData : public IReference {
public:
    static MutualData* Create(std::span<const Ref<SceneObject>> mutuals);

    std::vector<Ref<SceneObject>> Mutuals;

    void HideAll() { ShowObj(-1); }
    // An index outside the set hides all.
    void ShowObj(int index);
    void ShowObj(const SceneObject& showNode);
    // Returns the index that it drew.
    int RandomShow();
    void SetAllAction(Delegate<void(SceneObject&)> action);

    void Clear() override {}
};

}  // namespace game
