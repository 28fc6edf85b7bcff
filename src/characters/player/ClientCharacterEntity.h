// The character that the player steers. It walks with the joystick, carries a stack of one kind of item, and is whom
// pads and piles of money deal with.
#pragma once

#include "characters/player/ClientCharacterBind.h"
#include "characters/player/PlayerTouches.h"
#include "characters/player/RefusalSign.h"
#include "engine/physics/Collider.h"
#include "game/common/ProgressionEnums.h"
#include "game/common/SpawnData.h"
#include "game/common/binding/EntiyLogicBindBehaviour.h"
#include "world/items/ItemEntity.h"

namespace engine {
class Animator;
class CharacterController;
}  // namespace engine

namespace game {

class GameEventInfo;

class ClientCharacterData : public SpawnData {};

class ClientCharacterEntity : public EntiyLogicBindBehaviour<ClientCharacterBind>,
                              public IPickUpInterface,
                              public TriggerListener {
public:
    Ref<ClientCharacterData> Data;
    ItemStack itemEntities;
    // None while nothing is carried.
    ProduceItemType CurrentProduceItemType = ProduceItemType::None;

    // With the upgrades, costumes, buffs and purchases of this moment. Rubbish is not bound by it.
    int Capacity() const;
    // Null is ignored.
    void GetItem(ItemEntity* itemEntity);
    // The top item; empty unless that kind is carried.
    Ref<ItemEntity> PutOutItem(ProduceItemType produceItemType);
    // The bin sounds once for a whole stack, until this is called.
    void RearmTrashSound() { canShowTranSound = true; }
    void SetWorking(bool isWorking);
    void SetSpeed(float speed);
    bool CheckAnimationCanMove() const { return true; }
    // Ends the run of rising pick-up sounds.
    void ClearTimeKeep() { ReferencePool::ReleaseIfHeld(timeKeepData); }

    bool CanTrigger() override { return true; }
    Vec3 GetPickToPos(Space space) override;
    SceneObject& GetPickTransform() override { return Node(); }

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void RefreshDressInfo();
    // Back to the spawn point, for a player who is stuck.
    void OnEvent_Unstuck();
    // The door's unlock step: a dance once it has finished.
    void OnValueChange_CurrentPrgress(const GameEventProgress& progress);
    // True while riding.
    bool ShowBuffs(bool hasSpeedBuff);
    void Walk(bool hasSpeedBuff, bool isRiding);
    // Where the hands that hold such a load are held out to, on foot or riding.
    Vec3 HandsAt(ProduceItemType load) const;
    void HoldOut(SceneObject& hands, const Vec3& heldAt);
    // Turns him, towards the way that his walk went, until what he holds out at that height is clear.
    void TurnHeldOffWhatHeTurnsFrom(const Vec3& walked, const Vec3& out, float height);
    void RefreshItem(bool isMove);
    void PlayGetItemSound();

    Ref<CharacterController> controller;
    Ref<Animator> m_Animator;
    PlayerTouches m_Touches;
    Ref<RefusalSign> refusalSign;
    // Where he stood in the last frame.
    Vec3 m_WasAt{0};
    // Until this step has finished, the player deals with no station.
    Ref<GameEventInfo> unlockCashierDesk;
    // Items in quick succession sound higher and higher.
    Ref<TimeKeepData> timeKeepData;
    float addPitch = 0;
    bool canShowTranSound = true;
    // Where the rubbish is held when nothing is in the way.
    Vec3 rubbishHeldAt{0};
    bool isOnScooter = false;
};

}  // namespace game
