#include "characters/player/PlayerTouches.h"

#include "characters/customer/CustomerEntity.h"
#include "characters/player/ClientCharacterEntity.h"
#include "tarnikhost/ui/UIComponent.h"
#include "world/scene/TriggerComponent.h"
#include "world/stations/CashierDeskEntityChild.h"

namespace game {
namespace {

constexpr float ItemInterval = 0.1f;
constexpr float RubbishInterval = 0.02f;
constexpr int RubbishCapacity = 100;

// What the player is told when an exchange is refused because of what it carries. A station with nothing to hand out,
// or one that takes nothing at the moment, refuses nobody: walking past it says nothing.
constexpr std::string_view HandsFull = "Refused_HandsFull";
constexpr std::string_view NoHandsForPlates = "Refused_NoHandsForPlates";
// Plates picked up in passing, at a table just left, keep his hands from what he came for: he is told where they go.
constexpr std::string_view PlatesFirst = "Refused_PlatesFirst";
// The bin says what it does take, since what it refuses, food, has nowhere else to go but a station that serves it.
constexpr std::string_view OnlyPlates = "Refused_OnlyPlates";
// A station that takes one kind of thing names it, so that juice brought to the pizza counter is seen as the wrong
// counter rather than the wrong moment; one that takes several says only that this is not among them.
constexpr std::string_view OnlyPizzas = "Refused_OnlyPizzas";
// Boxed pizzas are pizzas to the eye: brought to a counter or a courier that takes them loose, he is told that boxes
// are what is wrong, not pizzas.
constexpr std::string_view NotBoxed = "Refused_NotBoxed";
constexpr std::string_view OnlyJuice = "Refused_OnlyJuice";
constexpr std::string_view OnlyBoxes = "Refused_OnlyBoxes";
constexpr std::string_view NotWanted = "Refused_NotWanted";
// On a counter's yellow ring with its food in hand and nothing on the counter, he waits for nothing: the ring serves
// what lies on the counter, and he is told where the food goes.
constexpr std::string_view StockFirst = "Refused_StockFirst";

std::string_view WhatItTakes(ProduceItemType carried, ProduceItemType taken) {
    if (taken == ProduceItemType::Rubbish) return OnlyPlates;
    if (carried == ProduceItemType::Rubbish) return PlatesFirst;
    switch (taken) {
        case ProduceItemType::Pizza: return carried == ProduceItemType::Package ? NotBoxed : OnlyPizzas;
        case ProduceItemType::FruitJuice: return OnlyJuice;
        case ProduceItemType::Package: return OnlyBoxes;
        default: return NotWanted;
    }
}

std::string_view Take(ClientCharacterEntity& player, ITouchPutOutItemInterface& station, int maxCount) {
    const ProduceItemType type = station.GetTouchPutItemType();
    const ProduceItemType carried = player.CurrentProduceItemType;
    const int limit = type == ProduceItemType::Rubbish ? RubbishCapacity : maxCount;
    if ((carried == ProduceItemType::None || carried == type) && std::ssize(player.itemEntities) < limit) {
        player.GetItem(station.PutOutItem());
        return {};
    }
    // A full stack of what the station hands out: MAX over the player says it already. Full of something else he is
    // told that his hands are busy, and at a table left with plates that it is the plates he cannot take: told only
    // that his hands were full, players took the sign for the word of the pad beside the table. Full of plates, he
    // is told where they go first.
    if (carried == type || !station.CanGetItem()) return {};
    if (carried == ProduceItemType::Rubbish) return PlatesFirst;
    return type == ProduceItemType::Rubbish ? NoHandsForPlates : HandsFull;
}

std::string_view Give(ClientCharacterEntity& player, ITouchGetItemInterface& station) {
    const ProduceItemType carried = player.CurrentProduceItemType;
    if (!station.CanPutItem()) return {};
    if ((carried & station.GetTouchGetItemType()) != carried)
        return WhatItTakes(carried, station.GetTouchGetItemType());
    const Ref<ItemEntity> item = player.PutOutItem(carried);
    if (!item) player.RearmTrashSound();
    station.GetItem(item);
    return {};
}

std::string_view Work(ClientCharacterEntity& player, ITriggerInterface& target, float elapseSeconds) {
    auto& station = *dynamic_cast<ITouchWorkInterface*>(&target);
    const bool canWork = station.CanWork();
    player.SetWorking(canWork);
    if (canWork) {
        station.StartWork(elapseSeconds * station.PlayerWorkRate());
        return {};
    }
    auto* desk = dynamic_cast<CashierDeskEntityChild*>(&target);
    const ProduceItemType carried = player.CurrentProduceItemType;
    const bool isItsFood =
        carried != ProduceItemType::None && desk && (carried & desk->GetTouchGetItemType()) == carried;
    return isItsFood && desk->itemEntities.empty() ? StockFirst : std::string_view();
}

void Exchange(ClientCharacterEntity& player, ClientTouchData& touch, float elapseSeconds, int maxCount) {
    const Ref<ITriggerInterface> target = touch.TriggerComponent->SendTarget;
    const Operate operate = target->GetOperate(*touch.TriggerComponent);
    // A refusal lasts until the next exchange with that station, unless it stops being a place of exchange.
    if (operate != Operate::GetItem && operate != Operate::PutOutItem) touch.refusal = {};
    switch (operate) {
        case Operate::None: return player.SetWorking(false);
        case Operate::GetItem:
            if (touch.IsDue(ItemInterval))
                touch.refusal = Take(player, *target.As<ITouchPutOutItemInterface>(), maxCount);
            return;
        case Operate::PutOutItem:
            if (touch.IsDue(player.CurrentProduceItemType == ProduceItemType::Rubbish ? RubbishInterval
                                                                                      : ItemInterval)) {
                touch.refusal = Give(player, *target.As<ITouchGetItemInterface>());
            }
            return;
        case Operate::Work: touch.refusal = Work(player, *target, elapseSeconds); return;
        case Operate::WakeUp: return target.As<IWakeUpInterface>()->StartWakeUp(elapseSeconds);
        default: return Log::Error("currentOperate:{0} is not deal", operate);
    }
}

}  // namespace

ClientTouchData* ClientTouchData::Create(game::TriggerComponent& triggerComponent) {
    auto* touch = ReferencePool::Acquire<ClientTouchData>();
    touch->TriggerComponent = &triggerComponent;
    return touch;
}

TimeKeepData& ClientTouchData::GetTimeKeepData(float time) {
    if (!timeKeepData) timeKeepData = TimeKeepData::Create(time, true);
    return *timeKeepData;
}

bool ClientTouchData::IsDue(float time) {
    if (GetTimeKeepData(time).Progress() < 1) return false;
    ClearTimeKeep();
    return true;
}

void ClientTouchData::Clear() {
    ClearTimeKeep();
    TriggerComponent = nullptr;
    refusal = {};
}

void PlayerTouches::Stay(TriggerComponent& trigger) {
    const Ref<ITriggerInterface> target = trigger.SendTarget;
    if (!target) return;
    const Operate operate = target->GetOperate(trigger);

    // A form that opens on contact waits for the dialog on the screen, such as the courier's own introduction, rather
    // than open over it: its latch stays down, and the first contact step after the dialog closes opens it.
    const bool isDialogShown = Lauch::UI && Lauch::UI->TopDialog();
    if (CustomerEntity* guest = target.As<CustomerEntity>()) {
        // Only the streamer has a form.
        if (operate == Operate::PutOutItem) {
            if (Lauch::App->DontShowVIPUI) return;
            if (!isDialogShown) guest->OpenUI();
        }
    } else {
        IOpenUIInterface* host = target.As<IOpenUIInterface>();
        if (host && !isDialogShown) host->OpenUI();
        if (operate == Operate::None) return;
    }
    AddTouchData(trigger);
}

void PlayerTouches::Exit(ClientCharacterEntity& player, TriggerComponent& trigger) {
    if (!trigger.SendTarget) return;
    RemoveTouchData(trigger);
    if (IOpenUIInterface* host = trigger.SendTarget.As<IOpenUIInterface>()) return host->CloseUI();
    player.SetWorking(false);
}

void PlayerTouches::RefreshTouchInfo(ClientCharacterEntity& player, float elapseSeconds, int maxCount) {
    for (size_t i = 0; i < currentTouchList.size(); ++i) {
        ClientTouchData& touch = *currentTouchList[i];
        const TriggerComponent* trigger = touch.TriggerComponent;
        if (!trigger || !trigger->SendTarget || !trigger->Node().IsActiveInHierarchy()) {
            return Remove(currentTouchList.begin() + static_cast<std::ptrdiff_t>(i));
        }
        Exchange(player, touch, elapseSeconds, maxCount);
    }
}

std::string_view PlayerTouches::Refusal() const {
    for (const ClientTouchData* touch : currentTouchList) {
        if (!touch->refusal.empty()) return touch->refusal;
    }
    return {};
}

void PlayerTouches::AddTouchData(TriggerComponent& trigger) {
    if (Find(trigger) == currentTouchList.end()) currentTouchList.push_back(ClientTouchData::Create(trigger));
}

void PlayerTouches::RemoveTouchData(const TriggerComponent& trigger) {
    if (const auto touch = Find(trigger); touch != currentTouchList.end()) Remove(touch);
}

void PlayerTouches::Clear() {
    while (!currentTouchList.empty()) Remove(currentTouchList.end() - 1);
}

PlayerTouches::List::iterator PlayerTouches::Find(const TriggerComponent& trigger) {
    return std::find_if(currentTouchList.begin(), currentTouchList.end(),
                        [&](const ClientTouchData* touch) { return touch->TriggerComponent == &trigger; });
}

void PlayerTouches::Remove(List::iterator touch) {
    ReferencePool::ReleaseIfHeld(*touch);
    currentTouchList.erase(touch);
}

}  // namespace game
