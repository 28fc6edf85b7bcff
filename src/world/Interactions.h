// All that the player and the pads know of stations, and all that stations know of the characters who queue, sit or
// carry there. Stations still bring some characters on by their classes: the desk, the drive-thru and the pick-up room
// start their guests' spawner, the staff room and a counter's cashier show employees, and an area for sale shows its
// estate agent. The guests, cars, staff and robots go to particular stations (a desk, a table, the toilets) and know
// those by their classes.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"
#include "game/common/RestaurantEnums.h"

namespace game {

class GrowUpProgressGood;
class ItemEntity;
class TriggerComponent;
class UnlockDataProgressGood;

enum class Space { World, Self };

// Whatever stands behind a trigger.
class ITriggerInterface {
public:
    virtual ~ITriggerInterface() = default;
    virtual Operate GetOperate(const TriggerComponent&) { return Operate::None; }
};

// Something that the guide can point at.
class IBeGuideInterface {
public:
    virtual ~IBeGuideInterface() = default;
};

// Takes items from a carrier.
class ITouchGetItemInterface : public virtual ITriggerInterface, public virtual IBeGuideInterface {
public:
    // Every kind that it accepts.
    virtual ProduceItemType GetTouchGetItemType() = 0;
    // Null is ignored.
    virtual void GetItem(ItemEntity* item) = 0;
    virtual SceneObject& GetPutItemNode() = 0;
    virtual bool CanPutItem() { return true; }
};

// Hands items to a carrier.
class ITouchPutOutItemInterface : public virtual ITriggerInterface, public virtual IBeGuideInterface {
public:
    virtual ProduceItemType GetTouchPutItemType() = 0;
    // Empty if it has none.
    virtual Ref<ItemEntity> PutOutItem() = 0;
    virtual TriggerComponent& GetItemNode() = 0;
    virtual bool CanGetItem() = 0;
};

// Is worked at by the player.
class ITouchWorkInterface : public virtual ITriggerInterface {
public:
    virtual bool CanWork() = 0;
    virtual void StartWork(float addSec) = 0;
    // How many times faster than staff the player works here.
    virtual float PlayerWorkRate() const { return 6; }
};

// Is worked at by staff.
class ICanWorkModuleInterface : public virtual IBeGuideInterface {
public:
    virtual bool CanWork() = 0;
    virtual void StartWork(float addSec) = 0;
    // Whether a cycle has ended since the station was shown, or since the guide last forgot the ones before.
    virtual bool IsGuideWorkFinish() = 0;
    virtual void ForgetGuideWork() = 0;
    virtual SceneObject& GetWorkNode() = 0;
};

class IWakeUpInterface : public virtual ITriggerInterface {
public:
    virtual void StartWakeUp(float addSec) = 0;
};

// Opens a form, once for each stay of the player in its trigger.
class IOpenUIInterface : public virtual ITriggerInterface {
public:
    virtual void OpenUI() = 0;
    virtual void CloseUI() = 0;
};

class ICanGetMoneyInterface {
public:
    virtual ~ICanGetMoneyInterface() = default;
    // The banknotes fly from `formPos`.
    virtual void AddMoney(double value, const Vec3& formPos) = 0;
};

class IUnlockSendInteraface : public virtual IBeGuideInterface {
public:
    virtual UnlockDataProgressGood& UnlockInfo() = 0;
    virtual SceneObject& UnlockUINode() = 0;
    virtual bool CanUnlockShow() = 0;
    virtual void ShowLockInfo() = 0;
    virtual void ShowUnlockInfo() = 0;
};

class ILevelUpSendInterface : public virtual IBeGuideInterface {
public:
    virtual GrowUpProgressGood& LevelInfo() = 0;
    virtual SceneObject& LevelUINode() = 0;
    virtual bool CanLevelShow() = 0;
    virtual void ShowLevelEffect() = 0;
    virtual SceneObject& ObserveNode() = 0;
};

// The player, as pads and piles of money see them.
class IPickUpInterface {
public:
    virtual ~IPickUpInterface() = default;
    virtual bool CanTrigger() = 0;
    virtual Vec3 GetPickToPos(Space space) = 0;
    virtual SceneObject& GetPickTransform() = 0;
};

// Fills while the player stands on it.
class ITouchProgressDataInterface : public virtual ITriggerInterface {
public:
    virtual float GetMaxProgress() = 0;
    virtual bool CanAddValue() = 0;
    virtual void RefreshProgress(float currentProgress, IPickUpInterface& pickUpTarget) = 0;
    // The player stepped on, and off.
    virtual void ShowTriggerEffect() {}
    virtual void CancelTriggerEffect() {}
};

// A guest or a car in a queue.
class ICanLineInterface {
public:
    virtual ~ICanLineInterface() = default;
    // Whether it may move up.
    virtual bool CanGo() = 0;
    // Whether it has ordered more than it holds.
    virtual bool CanGetItem() = 0;
    // Whether it is in its WaitOrderState.
    virtual bool IsWaitingForOrder() = 0;
    virtual void AddItemEntity(ItemEntity* item) = 0;
};

// A guest at a table or on a toilet.
class ICanSeatInterface {
public:
    virtual ~ICanSeatInterface() = default;
    virtual bool IsHaveDinner() = 0;
    virtual bool IsSleep() = 0;
    virtual game::CustomerStatus CustomerStatus() = 0;
    virtual void LeaveDinner(bool hasSleep) = 0;
    virtual void StartWakeUp(float addSec) = 0;
};

}  // namespace game
