#include "support/GameTest.h"

#include <cmath>

#include "app/GameStatus.h"
#include "characters/customer/CustomerEntity.h"
#include "characters/player/ClientCharacterEntity.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Preferences.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/sound/PlaySoundInfo.h"
#include "tarnikhost/sound/SoundHelpers.h"
#include "world/WorldEntity.h"
#include "world/stations/CashierDeskEntityChild.h"
#include "world/stations/ProduceEntityChild.h"

namespace support {

using namespace game;

GameTest::GameTest() {
    m_Settings.Game.ContentFolders = {SourcePath("content")};
    m_Settings.Game.SavePath = m_Folder.Path("save.db");
}

void GameTest::Start(Caller caller) {
    m_Driver = std::make_unique<playtest::Driver>(m_Settings);
    Holds(PlayUntil([] { return !app::IsLoading(); }, 5s), "The game did not get past its loading screen", caller);
}

void GameTest::Restart(Duration away, Caller caller) {
    m_Settings.Now = Game().WallClock().Now + FromSeconds(away.count());
    const Ticks zone = Game().WallClock().Offset;
    Game().Quit();
    m_Driver.reset();
    Start(caller);
    Game().WallClock().Offset = zone;
}

testing::AssertionResult GameTest::PlayUntil(const std::function<bool()>& condition, Duration atMost) {
    if (Game().WaitUntil(condition, atMost.count())) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it did not happen in " << atMost.count() << " s of play. " << DescribePlay();
}

bool GameTest::Holds(const testing::AssertionResult& result, std::string_view what, Caller caller) {
    if (!result)
        ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line())) << what << ": " << result.message();
    return static_cast<bool>(result);
}

void GameTest::ListenToSounds() {
    m_Heard.clear();
    const auto heard = tarnik::Subscription::To<tarnikhost::PlaySoundSuccessEventArgs>(
        [this](const tarnikhost::PlaySoundSuccessEventArgs& e) {
            const Ref helper = e.SoundAgent->Helper().As<tarnikhost::SoundAgentHelperBase>();
            const Ref<AudioSource> source = helper ? helper->Node().GetComponent<AudioSource>() : nullptr;
            m_Heard.push_back(source && source->Clip() ? source->Clip()->Name() : "");
        });
    Lauch::Event->Subscribe(heard.Id, heard.Handler);
}

int GameTest::TimesHeard(std::string_view sound) const {
    return static_cast<int>(
        std::ranges::count_if(m_Heard, [&](const std::string& asset) { return asset.ends_with(sound); }));
}

std::string GameTest::Saved(std::string_view key) {
    const Preferences& store = SystemOf<Preferences>();
    return store.HasKey(key) ? store.GetString(key) : "nothing";
}

namespace {

std::string Carried(const ItemStack& items) {
    return items.empty() ? "nothing" : Format("{0} {1}", items.size(), items.front()->Data->ItemType);
}

std::string StateOf(const ICanLineInterface* waiting) {
    const auto* guest = dynamic_cast<const CustomerEntity*>(waiting);
    return guest && guest->Fsm ? guest->Fsm->CurrentStateName() : "someone";
}

std::string Describe(const UnlockStationView& station) {
    std::string text = Format("{0} {1} {2}", station.Record().ModuleType(), station.Record().ModuleID, station.State);
    if (const auto* oven = dynamic_cast<const ProduceEntityChild*>(&station)) {
        text += Format(" holding {0}", Carried(oven->itemEntities));
    }
    if (const auto* desk = dynamic_cast<const CashierDeskEntityChild*>(&station)) {
        const LineUpChild& queue = *desk->CashierLineUp;
        text += Format(" holding {0}, a queue of {1}", Carried(desk->itemEntities), queue.LineUpCount());
        if (queue.Head()) text += Format(" led by {0}", StateOf(queue.Head().Get()));
    }
    return text;
}

}  // namespace

std::string GameTest::DescribePlay() {
    const double seconds = std::round(Game().Time() * 10) / 10;
    const Ref world = WorldEntity::Current();
    if (!world) return Format("At {0} s no world is shown.", seconds);
    std::string text = Format("At {0} s of world {1}", seconds, world->Data->WorldID);
    if (const Ref player = world->ClientCharacterEntity) {
        text += Format(" the player carries {0}", Carried(player->itemEntities));
    }
    std::string separator = ". Built: ";
    for (const Ref<EntityChildView>& view : world->ChildViews()) {
        const Ref station = view.As<UnlockStationView>();
        if (!station || !station->Record().IsUnlocked()) continue;
        text += separator + Describe(*station);
        separator = "; ";
    }
    return text + '.';
}

void GameTest::Build(ModuleType station, int moduleID, Caller caller) {
    Ref<GameEventInfo> step = World().GameEventFor(GameEventType::Unlock, station, moduleID);
    if (!step) {
        ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line()))
            << "No step unlocks " << NameOf(station) << ' ' << moduleID << '.';
        return;
    }
    for (; step; step = World().GameEventById(step->configInfo->UnlockGameEventID)) {
        const GameEventConfigInfo& row = *step->configInfo;
        if (row.GameEventType == GameEventType::Unlock)
            World().Station(row.ModuleType, row.UserData)->UnlockInfo->Unlock();
        step->CurrentPrgress->SetValue(GameEventProgress::Finish);
    }
}

void GameTest::BuildEverything() {
    for (BaseModuleTaskConfig* station : World().Stations()) station->GMUnlockAll();
    for (GameEventInfo* step : World().AllGameEventList) step->CurrentPrgress->SetValue(GameEventProgress::Finish);
}

}  // namespace support
