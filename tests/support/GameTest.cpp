/*
 * Keeps one game driver alive for each test, with its save in a temporary folder, so that a
 * restart finds what the earlier run saved. Waits go through PlayUntil, which moves the game on
 * until a condition holds and otherwise describes the world as it then stands. The describing
 * helpers build that text in pieces, from a stack of items up to a whole station. The building
 * helpers write straight to the world's model, and the views catch up after a restart.
 */
#include "support/GameTest.h"

#include <cmath>
#include <optional>

#include "app/GameStatus.h"
#include "characters/car/CarEntity.h"
#include "characters/customer/CustomerEntity.h"
#include "characters/player/ClientCharacterEntity.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Preferences.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/sound/PlaySoundInfo.h"
#include "tarnikhost/sound/SoundHelpers.h"
#include "tarnikhost/ui/UIComponent.h"
#include "world/WorldEntity.h"
#include "world/stations/CashierDeskEntityChild.h"
#include "world/stations/DriveThruEntityChild.h"
#include "world/stations/PackageTableEntityChild.h"
#include "world/stations/PickUpRoomEntityChild.h"
#include "world/stations/ProduceEntityChild.h"
#include "world/stations/ToiletRoomEntityChild.h"

namespace support {

using namespace game;

GameTest::GameTest() {
    // The settings must be complete before Start, because the driver is made from them. The folder
    // outlives the driver, since members are destroyed in reverse order of declaration.
    m_Settings.Game.ContentFolders = {SourcePath("content")};
    m_Settings.Game.SavePath = m_Folder.Path("save.db");
}

// The game gets five seconds of play to finish loading. A failure here is recorded but does not
// stop the test.
void GameTest::Start(Caller caller) {
    m_Driver = std::make_unique<playtest::Driver>(m_Settings);
    Holds(PlayUntil([] { return !app::IsLoading(); }, 5s), "The game did not get past its loading screen", caller);
}

void GameTest::Restart(Duration away, Caller caller) {
    // The time and the zone are read while the old game still exists. The new game starts at the
    // old time plus the time away, so two hours away adds 7200 seconds.
    m_Settings.Now = Game().WallClock().Now + FromSeconds(away.count());
    const Ticks zone = Game().WallClock().Offset;
    Game().Quit();
    // The old driver goes before Start makes the next one, so two games never run side by side on
    // the same save.
    m_Driver.reset();
    Start(caller);
    // The offset belongs to the clock of the game that has just gone, so it is carried over to the
    // new one by hand, after loading.
    Game().WallClock().Offset = zone;
}

testing::AssertionResult GameTest::PlayUntil(const std::function<bool()>& condition, Duration atMost,
                                             const UnlockStationView* watched) {
    // The limit counts seconds of play. The description is made after the wait has failed, so it
    // shows the state at the end of the wait.
    if (Game().WaitUntil(condition, atMost.count())) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it did not happen in " << atMost.count() << " s of play. "
                                       << DescribePlay(watched);
}

void GameTest::ClearTheScreen() {
    using namespace std::chrono_literals;
    // A bound for dialogs that keep opening others. Two dialogs and one guide step take three
    // passes, and the fourth returns after two quiet seconds.
    constexpr int AtMost = 20;
    const auto isUp = [this] { return game::Lauch::UI->TopDialog() || Game().CanTap("btn_Guide"); };
    for (int cleared = 0; cleared < AtMost; ++cleared) {
        if (!PlayUntil(isUp, 2s)) return;
        // A dialog is closed before the guide is pressed, so the guide's button is tapped just
        // when no dialog is up.
        if (const Ref<tarnikhost::UIForm> dialog = game::Lauch::UI->TopDialog()) {
            game::Lauch::UI->CloseUIForm(dialog.Get());
        } else {
            Tap("btn_Guide");
        }
    }
    ADD_FAILURE() << "the dialogs kept coming";
}

// The failure is not fatal, so a helper that can't go on must look at the returned value and leave
// by itself.
bool GameTest::Holds(const testing::AssertionResult& result, std::string_view what, Caller caller) {
    if (!result)
        ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line())) << what << ": " << result.message();
    return static_cast<bool>(result);
}

void GameTest::ListenToSounds() {
    m_Heard.clear();
    const auto heard = tarnik::Subscription::To<tarnikhost::PlaySoundSuccessEventArgs>(
        [this](const tarnikhost::PlaySoundSuccessEventArgs& e) {
            // A sound without a source or a clip still adds an entry, with an empty name, so the
            // list keeps one entry for each event.
            const Ref helper = e.SoundAgent->Helper().As<tarnikhost::SoundAgentHelperBase>();
            const Ref<AudioSource> source = helper ? helper->Node().GetComponent<AudioSource>() : nullptr;
            m_Heard.push_back(source && source->Clip() ? source->Clip()->Name() : "");
        });
    Lauch::Event->Subscribe(heard.Id, heard.Handler);
}

// Compares the end of the asset's name, so a folder in front of it does not matter: "ui/click"
// counts for "click", but so does "ui/doubleclick". An empty name counts every entry.
int GameTest::TimesHeard(std::string_view sound) const {
    return static_cast<int>(
        std::ranges::count_if(m_Heard, [&](const std::string& asset) { return asset.ends_with(sound); }));
}

std::string GameTest::Saved(std::string_view key) {
    const Preferences& store = SystemOf<Preferences>();
    // A key that was never saved reads as "nothing", which tells it apart from one saved with
    // empty text.
    return store.HasKey(key) ? store.GetString(key) : "nothing";
}

namespace {

std::string Carried(const ItemStack& items) {
    // The first item's type stands for the whole stack, so a mixed stack is described by its first
    // item.
    return items.empty() ? "nothing" : Format("{0} {1}", items.size(), items.front()->Data->ItemType);
}

// Gives no value for null, for another class and for a character without a state machine, so that
// the caller can try the next class.
template <class Character>
std::optional<std::string> StateAs(const ICanLineInterface* waiting) {
    const auto* character = dynamic_cast<const Character*>(waiting);
    if (!character || !character->Fsm) return std::nullopt;
    return character->Fsm->CurrentStateName();
}

// A guest's or a car's.
std::string StateOf(const ICanLineInterface* waiting) {
    return StateAs<CustomerEntity>(waiting).value_or(StateAs<CarEntity>(waiting).value_or("someone"));
}

// The items of each stack that holds any, or nothing.
std::string Holding(std::initializer_list<const ItemStack*> stacks) {
    std::string text;
    for (const ItemStack* stack : stacks) {
        // Empty stacks leave no trace: stacks of 2, 0 and 3 items give two parts joined by one
        // "and".
        if (!stack->empty()) text += (text.empty() ? "" : " and ") + Carried(*stack);
    }
    return " holding " + (text.empty() ? std::string("nothing") : text);
}

// A station without a queue adds nothing, while an empty queue is still reported with its count of
// 0. The word in the last argument follows the number, as in "a queue of 3 cars".
std::string Queue(const Ref<LineUpChild>& queue, std::string_view of = "") {
    if (!queue) return "";
    std::string text = Format(", a queue of {0}{1}", queue->LineUpCount(), of);
    if (queue->Head()) text += Format(" led by {0}", StateOf(queue->Head().Get()));
    return text;
}

// What a station holds, and who waits at it, as far as its view shows.
std::string Contents(const UnlockStationView& station) {
    if (const auto* oven = dynamic_cast<const ProduceEntityChild*>(&station)) return Holding({&oven->itemEntities});
    if (const auto* desk = dynamic_cast<const CashierDeskEntityChild*>(&station)) {
        return Holding({&desk->itemEntities}) + Queue(desk->CashierLineUp);
    }
    if (const auto* window = dynamic_cast<const DriveThruEntityChild*>(&station)) {
        return Holding({&window->itemEntities}) + Queue(window->CashierLineUp, " cars");
    }
    if (const auto* packing = dynamic_cast<const PackageTableEntityChild*>(&station)) {
        return Holding({&packing->RawItemEntities, &packing->PackItemEntities});
    }
    if (const auto* room = dynamic_cast<const PickUpRoomEntityChild*>(&station)) {
        return Holding({&room->PizzaEntities, &room->FruitJuiceEntities}) + Queue(room->CashierLineUp);
    }
    if (const auto* toilets = dynamic_cast<const ToiletRoomEntityChild*>(&station)) {
        std::string seats;
        for (const Ref<ToiletSeatEntityChild>& seat : toilets->SeatList) {
            // The first seat brings the heading and later ones a space. Without seats the heading
            // is left out too.
            if (seat) seats += Format("{0}{1}", seats.empty() ? ", seats " : " ", seat->State);
        }
        return seats + Queue(toilets->CashierLineUp);
    }
    return "";
}

std::string Describe(const UnlockStationView& station) {
    const BaseModuleTaskConfig& record = station.Record();
    return Format("{0} {1} {2}", record.ModuleType(), record.ModuleID, station.State) + Contents(station);
}

}  // namespace

std::string GameTest::DescribePlay(const UnlockStationView* watched) {
    // Rounds to a tenth of a second: 12.34 becomes 123.4, then 123, then 12.3.
    const double seconds = std::round(Game().Time() * 10) / 10;
    const Ref world = WorldEntity::Current();
    if (!world) return Format("At {0} s no world is shown.", seconds);
    std::string text = Format("At {0} s of world {1}", seconds, world->Data->WorldID);
    if (const Ref player = world->ClientCharacterEntity) {
        text += Format(" the player carries {0}", Carried(player->itemEntities));
    }
    std::string first;
    std::string built;
    for (const Ref<EntityChildView>& view : world->ChildViews()) {
        const Ref station = view.As<UnlockStationView>();
        // The watched station is known by its address and is described even while it is still
        // locked. The others appear once they are unlocked. Two strings keep the watched one in
        // front, wherever it stands among the views.
        if (station && station.Get() == watched) {
            first = ". Waited on: " + Describe(*station);
        } else if (station && station->Record().IsUnlocked()) {
            built += (built.empty() ? ". Built: " : "; ") + Describe(*station);
        }
    }
    return text + first + built + '.';
}

void GameTest::Build(ModuleType station, int moduleID, Caller caller) {
    Ref<GameEventInfo> step = World().GameEventFor(GameEventType::Unlock, station, moduleID);
    if (!step) {
        ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line()))
            << "No step unlocks " << NameOf(station) << ' ' << moduleID << '.';
        return;
    }
    // The station and its step are separate records, so both are set. The steps before it follow,
    // because DoEverythingBefore leaves the given step itself alone.
    World().Station(station, moduleID)->UnlockInfo->Unlock();
    step->CurrentPrgress->SetValue(GameEventProgress::Finish);
    DoEverythingBefore(*step);
}

void GameTest::DoEverythingBefore(const GameEventInfo& step) {
    // Follows the chain backwards through the id of the step that unlocks each one, until an id
    // leads to no step. If step 3 names 2 and 2 names 1, then 2 and 1 are finished, in that order.
    for (Ref before = World().GameEventById(step.configInfo->UnlockGameEventID); before;
         before = World().GameEventById(before->configInfo->UnlockGameEventID)) {
        const GameEventConfigInfo& row = *before->configInfo;
        // For an unlocking step UserData is the station's module ID. Other kinds of step have no
        // station to unlock here.
        if (row.GameEventType == GameEventType::Unlock)
            World().Station(row.ModuleType, row.UserData)->UnlockInfo->Unlock();
        before->CurrentPrgress->SetValue(GameEventProgress::Finish);
    }
}

void GameTest::BuildEverything() {
    for (BaseModuleTaskConfig* station : World().Stations()) station->GMUnlockAll();
    for (GameEventInfo* step : World().AllGameEventList) step->CurrentPrgress->SetValue(GameEventProgress::Finish);
}

}  // namespace support
