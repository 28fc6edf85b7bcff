// A restaurant in which the test moves the player from place to place.
#pragma once

#include <source_location>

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

class ServiceTest : public support::GameTest {
protected:
    // The door, the oven, one table for two, and the desk.
    void OpenForBusiness() {
        Build(ModuleType::CashierDesk);
        Reopen();
    }

    // Shows the world anew, and dismisses the welcome.
    void Reopen() {
        Restart();
        Play(1s);
        if (Game().CanTap("btn_close")) Tap("btn_close");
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

    // Until the guest has paid. A failure names the test's line and the step at which the service stopped.
    Ref<CustomerEntity> ServeNextGuest(std::source_location caller = std::source_location::current()) {
        const testing::ScopedTrace trace(caller.file_name(), static_cast<int>(caller.line()), "serving the next guest");
        EXPECT_TRUE(PlayUntil([] { return FirstInLine() && FirstInLine()->IsWaitingForOrder(); }, 40s))
            << "No guest came to the desk to order.";
        const Ref<CustomerEntity> guest = FirstInLine();
        if (!guest) return nullptr;
        StandAt(Desk().GetWorkNode());
        while (guest->CanGetItem()) {
            Desk().GetItem(NewItem(ProduceItemType::Pizza));
            const size_t held = guest->ItemEntities.size();
            const auto handed = PlayUntil([&] { return guest->ItemEntities.size() > held; }, 5s);
            if (!handed) {
                ADD_FAILURE() << "The desk handed the guest no pizza: " << handed.message();
                return guest;
            }
        }
        EXPECT_TRUE(PlayUntil([&] { return !guest->IsQueueing(); }, 2s)) << "The served guest did not leave the queue.";
        return guest;
    }
};

}  // namespace game
