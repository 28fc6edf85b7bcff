// A clean-up robot. While the world's charge lasts, it clears the tables of its own kind.
#pragma once

#include "characters/common/CharacterEntity.h"
#include "characters/common/TaskTaker.h"
#include "game/common/binding/BindSceneBehaviour.h"
#include "world/items/ItemEntity.h"

namespace game {

struct RobotMoveEntityBind : BindSceneBehaviour {
    // Shown while it carries rubbish.
    Ref<SceneObject> RubbishNode;
    game::ProduceItemType ProduceItemType{};

    void Describe(Fields& fields) override;
};

class RobotMoveEntityChild : public EntityChildViewBindBehaviour<RobotMoveEntityBind>,
                             public CharacterBrain<RobotMoveEntityChild>,
                             public TaskTaker<RobotMoveEntityChild> {
public:
    static constexpr char fsmName[] = "Robot_{0}";

    // Its place on the dock.
    TransformStruct InitPos;

    // False without a charge, while its dock is hidden, or if no table needs it.
    bool TakeTable();
    void GetItem(ItemEntity* itemEntity);

    void OnShow(const UserData& userData) override;
    void Clear() override;
};

}  // namespace game
