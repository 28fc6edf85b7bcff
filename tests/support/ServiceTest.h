// A restaurant in which the test moves the player from place to place.
#pragma once

#include "characters/customer/CustomerEntity.h"
#include "characters/player/ClientCharacterEntity.h"
#include "game/shell/procedures/MapProcedures.h"
#include "game/shell/procedures/PlayProcedures.h"
#include "support/GameTest.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/procedure/ProcedureComponent.h"
#include "world/WorldEntity.h"
#include "world/stations/CashierDeskEntityChild.h"
#include "world/stations/DiningTableEntityChild.h"
#include "world/stations/ProduceEntityChild.h"

namespace game {

using namespace std::chrono_literals;

class ServiceTest : public support::GameTest {
protected:
    // The door, the oven, the desk and one table for two, which is built last of them.
    void OpenForBusiness(support::Caller caller = support::Caller::current()) {
        Build(ModuleType::DiningTable, 1, caller);
        Reopen(caller);
    }

    // Shows the world anew, and dismisses the welcome.
    void Reopen(support::Caller caller = support::Caller::current()) {
        Restart({}, caller);
        Play(1s);
        if (Game().CanTap("btn_close")) Tap("btn_close");
    }

    // Through the map's transition, into the game of that world.
    testing::AssertionResult Travel(int worldID) {
        ProcedureWorldTransition::RequestWorld(worldID);
        return PlayUntil(
            [&] { return Lauch::Procedure->CurrentProcedure().As<ProcedureBattle>() && World().WorldID == worldID; },
            10s);
    }

    static ClientCharacterEntity& Player() { return *WorldEntity::Current()->ClientCharacterEntity; }
    template <class View>
    static View& Station() {
        return *WorldEntity::Current()->GetEntityChild<View>([](View& view) { return view.Data->ModuleID == 1; });
    }
    static ProduceEntityChild& Oven() { return Station<ProduceEntityChild>(); }
    static CashierDeskEntityChild& Desk() { return Station<CashierDeskEntityChild>(); }
    static DiningTableEntityChild& Table() { return Station<DiningTableEntityChild>(); }
    static Ref<CustomerEntity> FirstInLine() { return Desk().CashierLineUp->Head().As<CustomerEntity>(); }

    static void StandAt(const SceneObject& place) { Player().Node().SetPosition(place.Position() * Vec3(1, 0, 1)); }

    static Ref<ItemEntity> NewItem(ProduceItemType type) {
        const Ref<ItemEntity> item = ItemEntity::Show(type, Player().Node().Position());
        item->Money = World().GetFoodPrize();
        return item;
    }

    // Until the guest has paid. A failure at the caller's line names the step at which the service stopped and what
    // the game looked like then.
    Ref<CustomerEntity> ServeNextGuest(support::Caller caller = support::Caller::current()) {
        const auto ordering = [] { return FirstInLine() && FirstInLine()->IsWaitingForOrder(); };
        if (!Holds(PlayUntil(ordering, 40s, &Desk()), "No guest came to the desk to order", caller))
            return FirstInLine();
        const Ref<CustomerEntity> guest = FirstInLine();
        StandAt(Desk().GetWorkNode());
        while (guest->CanGetItem()) {
            Desk().GetItem(NewItem(ProduceItemType::Pizza));
            const size_t held = guest->ItemEntities.size();
            const auto handed = PlayUntil([&] { return guest->ItemEntities.size() > held; }, 5s, &Desk());
            if (!Holds(handed, "The desk handed the guest no pizza", caller)) return guest;
        }
        Holds(PlayUntil([&] { return !guest->IsQueueing(); }, 2s, &Desk()), "The served guest did not leave the queue",
              caller);
        return guest;
    }
};

}  // namespace game
