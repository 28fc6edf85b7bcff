/*
 * Treats an object and its children as one numbered list, which can be counted, indexed or drawn
 * from at random.
 */
#include "game/common/RandomPointComponent.h"

#include "base/Random.h"
#include "engine/content/Fields.h"

namespace game {

int RandomPointComponent::Count() const {
    return Node().ChildCount() + (InCludeSelf ? 1 : 0);
}

SceneObject& RandomPointComponent::operator[](int index) const {
    const int children = Node().ChildCount();
    if (InCludeSelf) {
        if (index == 0 || children == 0) return Node();
        --index;
    }
    // With three children and the object itself included, index 4 becomes 3, then 3 % 3 = 0: the
    // first child. Wrapping never returns to the object.
    return Node().Child(IsLoop && children > 0 ? index % children : index);
}

SceneObject& RandomPointComponent::RandomNode() const {
    return (*this)[Random::Range(0, Count())];
}

void RandomPointComponent::Describe(Fields& fields) {
    fields.Optional("InCludeSelf", InCludeSelf);
    fields.Optional("IsLoop", IsLoop);
}

}  // namespace game
