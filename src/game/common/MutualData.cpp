/*
 * Switches the objects of a set on and off in one pass, so showing one also hides the others.
 */
#include "game/common/MutualData.h"

#include "base/Random.h"
#include "engine/scene/SceneObject.h"

namespace game {

MutualData* MutualData::Create(std::span<const Ref<SceneObject>> mutuals) {
    auto* data = ReferencePool::Acquire<MutualData>();
    // `assign` replaces the old contents. That matters because Clear leaves the list of a pooled
    // object as it was.
    data->Mutuals.assign(mutuals.begin(), mutuals.end());
    return data;
}

void MutualData::ShowObj(int index) {
    // Compares positions, so entries should be distinct: an object at both 0 and 2 ends up hidden
    // by ShowObj(0).
    for (int i = 0; i < std::ssize(Mutuals); ++i) Mutuals[i]->SetActive(i == index);
}

void MutualData::ShowObj(const SceneObject& showNode) {
    for (const Ref<SceneObject>& node : Mutuals) node->SetActive(node == &showNode);
}

int MutualData::RandomShow() {
    const int index = Random::Range(0, static_cast<int>(Mutuals.size()));
    ShowObj(index);
    return index;
}

void MutualData::SetAllAction(Delegate<void(SceneObject&)> action) {
    for (const Ref<SceneObject>& node : Mutuals) action(*node);
}

}  // namespace game
