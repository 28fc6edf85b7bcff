// A set of places: this object and its children. Spawn points, exits, queue slots and shelves are such sets.
#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

class RandomPointComponent : public Component {
public:
    // The object itself is point 0.
    bool InCludeSelf = true;
    // An index past the end wraps around among the children.
    bool IsLoop = true;

    int Count() const;
    SceneObject& operator[](int index) const;
    SceneObject& RandomNode() const;

    void Describe(Fields& fields) override;
};

}  // namespace game
