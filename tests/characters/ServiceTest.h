// A restaurant in which the test moves the player from place to place.
#pragma once

#include "characters/customer/CustomerEntity.h"
#include "characters/player/ClientCharacterEntity.h"
#include "support/GameTest.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "world/WorldEntity.h"
#include "world/stations/CashierDeskEntityChild.h"
#include "world/stations/DiningTableEntityChild.h"
#include "world/stations/ProduceEntityChild.h"

namespace game {

using namespace std::chrono_literals;

// Serves guests by hand: the player is set down at a station's work place and pizzas are put
// straight on the desk, with no trip to the oven. Station lookups read the current world anew on
// each call, so they follow a restart. OpenForBusiness must come first, because the lookups
// dereference what they find.
class ServiceTest : public support::GameTest {
protected:
    // The door, the oven, one table for two, and the desk.
    void OpenForBusiness() {
        Build(ModuleType::CashierDesk);
        Restart();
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

    // Drops the height, so a place at (3, 1.2, 5) puts the player at (3, 0, 5).
    static void StandAt(const SceneObject& place) { Player().Node().SetPosition(place.Position() * Vec3(1, 0, 1)); }

    // Until the guest has paid.
    Ref<CustomerEntity> ServeNextGuest() {
        // EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(PlayUntil([] { return FirstInLine() && FirstInLine()->IsWaitingForOrder(); }, 40s));
        // Held here because FirstInLine gives someone else once this guest leaves the line.
        const Ref<CustomerEntity> guest = FirstInLine();
        StandAt(Desk().GetWorkNode());
        while (guest->CanGetItem()) {
            const Ref<ItemEntity> pizza = ItemEntity::Show(ProduceItemType::Pizza, Vec3(0));
            pizza->Money = World().GetFoodPrize();
            Desk().GetItem(pizza);
            const size_t held = guest->ItemEntities.size();
            // A guest who receives nothing within 5s ends the loop, which could otherwise run
            // forever.
            if (!PlayUntil([&] { return guest->ItemEntities.size() > held; }, 5s)) break;
        }
        EXPECT_TRUE(PlayUntil([&] { return !guest->IsQueueing(); }, 2s));
        return guest;
    }
};

}  // namespace game
