/*
 * Decides when the next special order of a world appears and reports it when it is over. OnUpdate
 * does nothing while an order is held or the level has not opened the feature. It gives out the
 * two first orders without a wait, then one of random type after each interval. SpecialOver or
 * AbandonOrder empties the slot, and only then can OnUpdate go on.
 */
#include "progression/orders/SpecialOrderManager.h"

#include "base/Random.h"
#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "progression/GameLinks.h"
#include "tarnikhost/events/EventComponent.h"

namespace game {
namespace {

constexpr float OrderSeconds = 600;
constexpr std::array specialOrderTypes{SpecialOrderType::TakeOutOrder, SpecialOrderType::LiveOrder};

}  // namespace

SpecialOrderManager* SpecialOrderManager::Create(IDataNode* parentNode, Ref<game::LevelInfo> levelInfo) {
    auto* manager = DataNodeVariable::Create<SpecialOrderManager>(ConstClassValue::SpecialOrderManagerStr, parentNode);
    manager->LevelInfo = levelInfo;
    manager->Init();
    return manager;
}

void SpecialOrderManager::Init() {
    // True by default, so a new save is owed both first orders.
    HasFirstTakeoutSpecialOrder = BindableBoolSave::Create("HasFirstSpecialOrder", true, SelfDataNode());
    HasFirstLiveOrder = BindableBoolSave::Create("HasFirstLiveOrder", true, SelfDataNode());
}

void SpecialOrderManager::OnUpdate(float, float) {
    if (SpecialOrderData || !links::HasOpened(*LevelInfo, LevelUnlockType::SpecialOrder)) return;
    if (HasFirstTakeoutSpecialOrder->Value()) {
        // Cleared as the order begins, not when it is completed, so an abandoned first order is
        // not offered as a first one again.
        HasFirstTakeoutSpecialOrder->SetValue(false);
        return BeginOrder(SpecialOrderType::TakeOutOrder, true);
    }
    if (HasFirstLiveOrder->Value()) {
        HasFirstLiveOrder->SetValue(false);
        return BeginOrder(SpecialOrderType::LiveOrder, true);
    }
    // Created on the first update without an order, so the interval counts from the end of the
    // last order and not from its beginning.
    if (!timeKeepData) timeKeepData = TimeKeepData::Create(Lauch::App->SpecialOrderIntervalTime, true);
    if (timeKeepData->Progress() < 1) return;
    // Without this the finished countdown would let the next order follow with no wait.
    ClearTimeKeep();
    BeginOrder(specialOrderTypes.at(Random::Range(0, static_cast<int>(specialOrderTypes.size()))), false);
}

void SpecialOrderManager::BeginOrder(SpecialOrderType type, bool isFirstShow) {
    SpecialOrderData = SpecialOrderData::Create(OrderSeconds, type);
    Lauch::Event->Fire(this, ShowSpecialOrderTypeEventArg::Create(isFirstShow));
}

void SpecialOrderManager::SpecialOver() {
    if (!SpecialOrderData) return;
    // Read before the order is released below. Any type other than TakeOutOrder counts as
    // CompleteYoutubeOrder.
    const SpecialMissionType task = SpecialOrderData->SpecialOrderType == SpecialOrderType::TakeOutOrder
                                        ? SpecialMissionType::CompleteTakeOutOrder
                                        : SpecialMissionType::CompleteYoutubeOrder;
    Lauch::Event->Fire(this, RankChallengeAddIntegralEventArg::Create(RankChallengeIntegralSource::SpecialOrder));
    Lauch::Event->Fire(this, SpecialMissionTaskCompletedEventArg::Create(task));
    ReferencePool::ReleaseIfHeld(SpecialOrderData);
}

void SpecialOrderManager::Clear() {
    DataNodeVariable::Clear();
    ClearTimeKeep();
    // Drops a held order without the score events that SpecialOver fires.
    AbandonOrder();
}

}  // namespace game
