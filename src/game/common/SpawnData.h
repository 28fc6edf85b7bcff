// What an entity is shown with: where it stands. The entity releases it when it hides.
#pragma once

#include "game/common/TransformStruct.h"
#include "tarnik/reference/ReferencePool.h"

namespace game {

class SpawnData : public IReference {
public:
    template <class T = SpawnData>
    static T* Create(const TransformStruct& transform) {
        T* data = ReferencePool::Acquire<T>();
        data->Transform = transform;
        return data;
    }

    TransformStruct Transform;

    void Clear() override { Transform = TransformStruct::Zero(); }
};

}  // namespace game
