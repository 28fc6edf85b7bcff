// Every kind of station is in every list that the game reads kinds from, so that a new kind can not be left out of one
// without a word.
#include <map>
#include <set>
#include <string>

#include "support/GameTest.h"
#include "world/StationViews.h"
#include "world/model/StationKinds.h"
#include "world/model/WorldInfo.h"

namespace game {
namespace {

TEST(StationKinds, EveryKindIsDescribedOnceAndHasOneView) {
    std::map<ModuleType, int> views;
    StationViews::ForEach([&]<class View> { ++views[View::Record::Type]; });
    for (const base::EnumMember& member : NamesOf(ModuleType{})) {
        SCOPED_TRACE(member.Name);
        const auto type = static_cast<ModuleType>(member.Value);
        if (type == ModuleType::None) {
            EXPECT_EQ(FindStationKind(type), nullptr);
            continue;
        }
        EXPECT_EQ(std::ranges::count(StationKinds(), type, &StationKind::ModuleType), 1);
        EXPECT_EQ(views[type], 1);
    }
    EXPECT_EQ(views.size(), StationKinds().size());
}

TEST(StationKinds, TheDebugMenuUnlocksEveryKindThatIsBought) {
    std::vector<int> order;
    for (const StationKind& kind : StationKinds()) {
        SCOPED_TRACE(NameOf(kind.ModuleType));
        EXPECT_EQ(kind.DebugUnlockOrder > 0, kind.CreateRecord != nullptr);
        if (kind.DebugUnlockOrder > 0) order.push_back(kind.DebugUnlockOrder);
    }
    std::ranges::sort(order);
    for (int i = 0; i < std::ssize(order); ++i) EXPECT_EQ(order[i], i + 1);
}

using StationRecords = support::GameTest;

// A row that made a record of another kind, or kept it under another key or under the key of another station, would
// lose the station's save.
TEST_F(StationRecords, EachRowMakesARecordOfItsOwnKindUnderItsKey) {
    std::set<std::string_view> keys;
    for (const StationKind& kind : StationKinds()) {
        EXPECT_TRUE(keys.insert(kind.RecordKey).second) << NameOf(kind.ModuleType) << " shares " << kind.RecordKey;
    }
    Lauch::World->AddNewWorld();
    std::set<ModuleType> made;
    for (const int worldID : {1, 2}) {
        std::set<std::string> kept;
        for (const auto& station : Lauch::World->GetWorldInfo(worldID)->Stations()) {
            const StationKind& kind = *FindStationKind(station->ModuleType());
            const int id = kind.Count == StationCount::One ? 1 : station->ModuleID;
            EXPECT_EQ(station->Key(), Format(kind.RecordKey, id));
            EXPECT_TRUE(kept.insert(station->Key()).second)
                << "Two stations of world " << worldID << " share " << station->Key();
            made.insert(kind.ModuleType);
        }
    }
    for (const StationKind& kind : StationKinds()) {
        EXPECT_EQ(made.contains(kind.ModuleType), kind.CreateRecord != nullptr) << NameOf(kind.ModuleType);
    }
}

}  // namespace
}  // namespace game
