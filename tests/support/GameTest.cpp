#include "support/GameTest.h"

#include "app/GameStatus.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Preferences.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/sound/PlaySoundInfo.h"
#include "tarnikhost/sound/SoundHelpers.h"

namespace support {

using namespace game;

GameTest::GameTest() {
    m_Settings.Game.ContentFolders = {SourcePath("content")};
    m_Settings.Game.SavePath = m_Folder.Path("save.db");
}

void GameTest::Start() {
    m_Driver = std::make_unique<playtest::Driver>(m_Settings);
    ASSERT_TRUE(PlayUntil([] { return !app::IsLoading(); }, 5s)) << "The game did not get past its loading screen.";
}

void GameTest::Restart(Duration away) {
    m_Settings.Now = Game().WallClock().Now + FromSeconds(away.count());
    const Ticks zone = Game().WallClock().Offset;
    Game().Quit();
    m_Driver.reset();
    Start();
    Game().WallClock().Offset = zone;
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
    return store.HasKey(key) ? store.GetString(key, ToText(store.GetFloat(key, store.GetInt(key)))) : "nothing";
}

void GameTest::Build(ModuleType station, int moduleID) {
    Ref<GameEventInfo> step = World().GameEventFor(GameEventType::Unlock, station, moduleID);
    ASSERT_TRUE(step) << "No step unlocks " << NameOf(station) << ' ' << moduleID;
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
