/*
 * Sells one kind of food from a stack to a queue of guests. OnShow sets up the money pile, the
 * queue and the spawner that sends guests; GetItem fills itemEntities, and StartWork takes from
 * its top for the guest at the head of CashierLineUp. CanWork asks whether that guest can take an
 * item, and StartWork checks again, by a different test, before it hands one over.
 */
#include "world/stations/CashierDeskEntityChild.h"

#include "characters/customer/CreateCustomerChild.h"
#include "game/common/ConstClassValue.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/sound/SoundComponent.h"
#include "world/WorldEntity.h"
#include "world/money/MoneyKuangChild.h"

namespace game {
namespace {

constexpr float GuestSpacing = 1;
constexpr float SecondsBetweenGuests = 2;
// The music begins when this desk opens.
constexpr int MusicDeskID = 1;
constexpr float MusicVolume = 0.3f;

}  // namespace

void CashierDeskEntityChild::OnShow(const UserData& userData) {
    BaseModuleChild::OnShow(userData);
    moneyKuangChild = AddMoneyPile(*BindComponent->MoneyKuang, *Data->SaveCollectGold);
    // Any food but pizza queues as juice here. AddSpawner rejects the foods that are neither, so
    // such a desk gets a queue but no spawner.
    const LineUpType line =
        Data->ProduceItemType == ProduceItemType::Pizza ? LineUpType::Pizza : LineUpType::FruitJuice;
    CashierLineUp =
        AddChildEntity<LineUpChild>(*Root, LineUpData::Create(line, *BindComponent->LineupHire, GuestSpacing));
    AddSpawner();
}

void CashierDeskEntityChild::AddSpawner() {
    const ProduceItemType food = Data->ProduceItemType;
    if (food != ProduceItemType::Pizza && food != ProduceItemType::FruitJuice) {
        return Log::Error("ProduceItemType:{0} is not deal", food);
    }
    const auto kind =
        food == ProduceItemType::Pizza ? CustomerOrderType::OrderPizza : CustomerOrderType::OrderFruitJuice;
    AddChildEntity<CreateCustomerChild>(WorldEntity::Current()->Node(),
                                        CreateCustomerData::Create(kind, SecondsBetweenGuests));
}

void CashierDeskEntityChild::ShowUnlockInfo() {
    BaseModuleChild::ShowUnlockInfo();
    // The held ID keeps a repeated call from starting a second loop on top of the first.
    if (Data->ModuleID != MusicDeskID || bgmSoundID) return;
    PlaySoundParams* params = PlaySoundParams::Create();
    params->Loop = true;
    params->VolumeInSoundGroup = MusicVolume;
    bgmSoundID = Lauch::Sound->PlaySound(ConstClassValue::BgMusic, ConstClassValue::MusicGroup, params);
}

void CashierDeskEntityChild::Clear() {
    BaseModuleChild::Clear();
    if (!bgmSoundID) return;
    Log::Info("已停止背景音乐");
    Lauch::Sound->StopSound(*bgmSoundID);
}

void CashierDeskEntityChild::GetItem(ItemEntity* item) {
    if (!item) return;
    // The size before the push is the index of the new item: with three items on the desk, at 0 to
    // 2, this one goes to place 3.
    item->JumpOntoStack(GetPutItemNode(), Data->ProduceItemType, itemEntities.size());
    itemEntities.push_back(item);
}

bool CashierDeskEntityChild::CanWork() {
    const Ref guest = CashierLineUp->Head();
    return State == ModuleWorkType::LeiSure && !itemEntities.empty() && guest && guest->CanGetItem();
}

void CashierDeskEntityChild::StartWork(float addSec) {
    // AdvanceWork tells whether the cycle is complete. If it ends with no guest waiting, the item
    // stays on the stack and only isWorkFinish is set.
    if (!AdvanceWork(addSec, LevelInfo().GetGrowUpValue()) || itemEntities.empty()) return;
    if (const Ref guest = CashierLineUp->Head(); guest && guest->IsWaitingForOrder()) {
        guest->AddItemEntity(TakeTop(itemEntities));
        CompleteWorkMission();
    }
    isWorkFinish = true;
}

void CashierDeskEntityChild::AddMoney(double value, const Vec3& formPos) {
    moneyKuangChild->AddMoney(value, formPos);
}

}  // namespace game
