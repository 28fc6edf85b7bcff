// A member of staff: a station's own cashier, who never leaves it, or an employee, who takes tasks from the board.
#pragma once

#include "characters/common/CharacterEntity.h"
#include "characters/common/TaskTaker.h"
#include "characters/hire/StaffStand.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/canvas/Image.h"
#include "game/common/binding/BindSceneBehaviour.h"
#include "world/items/ItemEntity.h"
#include "world/scene/TriggerComponent.h"

namespace game {

struct HireData : SpawnData {
    static HireData* Create(const TransformStruct& spawnInfo, game::HireType type, ICanWorkModuleInterface& module);
    static HireData* Create(const TransformStruct& spawnInfo, game::HireType type, game::HireInfo& hireInfo);
    void Clear() override;

    game::HireType HireType{};
    // A cashier has the first, an employee the second.
    Ref<ICanWorkModuleInterface> ModuleChild;
    Ref<game::HireInfo> HireInfo;
};

struct HireBind : BindSceneBehaviour {
    Ref<SceneObject> ItemParent;
    Ref<SceneObject> rubbish;
    Ref<ParticleEffect> sleepEffect;
    // The bubble and its ring.
    Ref<SceneObject> Sleep;
    Ref<Image> SleepProgress;
    // Active only during a nap.
    Ref<TriggerComponent> wakeUpTouch;

    void Describe(Fields& fields) override;
};

class HireEntity : public CharacterEntity<HireEntity, HireBind, HireData>,
                   public TaskTaker<HireEntity>,
                   public IWakeUpInterface {
public:
    static constexpr char fsmName[] = "HireCharacterFsm_{0}";

    ItemStack itemEntities;
    // Where he is seen.
    Ref<StaffStand> Stand;

    // Of the walking animation.
    void SetSpeed(float speed);
    void GetItem(ItemEntity* itemEntity);
    // Empty if it carries nothing.
    Ref<ItemEntity> PutOutItem();

    bool CanSleep() const { return Data->HireType == HireType::Employe; }
    bool RandomSleep() const;
    Operate GetOperate(const TriggerComponent& touch) override;
    void StartWakeUp(float addSec) override;

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    Routine ReportAtHrRoom();
    void InitialFsm();
};

}  // namespace game
