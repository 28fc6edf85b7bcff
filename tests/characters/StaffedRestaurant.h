// The first world with everything built, and as many employees as a test asks for.
#pragma once

#include "characters/hire/HireEntity.h"
#include "characters/takeout/SpecialTakeoutCharacterEntity.h"
#include "progression/orders/SpecialOrderManager.h"
#include "support/ServiceTest.h"

namespace game {

struct StaffedRestaurant : ServiceTest {
    StaffedRestaurant() { m_Settings.FramesPerSecond = 20; }

    // Everything is built; no special order is due unless the test makes it so.
    void Open(int employees, int level = 4, support::Caller caller = support::Caller::current()) {
        BuildEverything();
        World().LevelInfo->Level->SetValue(level);
        World().SpecialOrderManager->HasFirstTakeoutSpecialOrder->SetValue(false);
        World().SpecialOrderManager->HasFirstLiveOrder->SetValue(false);
        Hire(employees);
        Restart({}, caller);
        Lauch::App->HireSleepPossibility = 0;
    }

    // Everything built at level 10, and the world's first courier on his way, whose dialog will start his order.
    SpecialTakeoutCharacterEntity& SendTheFirstCourier(support::Caller caller = support::Caller::current()) {
        Open(0, 10, caller);
        ClearTheScreen();
        SpecialOrderManager& orders = *World().SpecialOrderManager;
        orders.ClearTimeKeep();
        orders.HasFirstTakeoutSpecialOrder->SetValue(true);
        Frames(3);
        return *Any<SpecialTakeoutCharacterEntity>();
    }

    // The shown world's first employees are hired, the others not; they come with the next Restart.
    static void Hire(int employees) {
        const auto& hires = World().HRRoomInfo->HireInfoList;
        for (int i = 0; i < std::ssize(hires); ++i) hires[i]->UnlockData->IsUnlock->SetValue(i < employees);
    }

    // Builds the staff room and hires its first employee, while the first desk has no cashier.
    void StaffADeskThatHasNoCashier(support::Caller caller = support::Caller::current()) {
        Build(ModuleType::Hr, 1, caller);
        World().CashierDeskInfoList.at(0)->LevelInfo->Reset();
        World().HRRoomInfo->HireInfoList.at(0)->UnlockData->Unlock();
        Restart({}, caller);
    }

    template <class T>
    static Ref<T> Any() {
        return Lauch::Entity->GetEntity<T>();
    }

    static Ref<HireEntity> Employee() {
        return Lauch::Entity->GetEntity<HireEntity>([](const HireEntity& hire) { return hire.CanSleep(); });
    }

    template <class State, class Character>
    testing::AssertionResult Reaches(const Character& character, support::Duration atMost = 240s) {
        const auto reached = PlayUntil([&] { return character.template IsIn<State>(); }, atMost);
        if (reached) return reached;
        return testing::AssertionFailure()
               << "It stayed " << character.Fsm->CurrentStateName() << " instead of reaching "
               << TypeOf<State>().FullName << ": " << reached.message();
    }

    template <class T>
    static std::vector<Ref<T>> All() {
        std::vector<Ref<T>> shown;
        Lauch::Entity->GetEntities<T>(&shown);
        return shown;
    }

    template <class View>
    static View& Only() {
        return *WorldEntity::Current()->GetEntityChild<View>();
    }
};

}  // namespace game
