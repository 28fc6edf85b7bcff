// A fixture with the whole game running on the shipped content, from a new save to its first playable frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "game/shell/Lauch.h"
#include "playtest/Driver.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "world/model/DataWorld.h"

namespace game {
class UnlockStationView;
}

namespace support {

// A helper that fails reports it at the line of the test that called it, through its last argument.
using Caller = std::source_location;

class GameTest : public testing::Test {
protected:
    // Change m_Settings in the fixture's constructor.
    GameTest();
    void SetUp() override { Start(); }
    void TearDown() override { m_Driver.reset(); }

    // Quits, lets that much time pass, and starts again from the same save.
    void Restart(Duration away = {}, Caller caller = Caller::current());

    playtest::Driver& Game() { return *m_Driver; }
    void Frames(int count = 1) { Game().Frames(count); }
    void Play(Duration duration) { Game().Wait(duration.count()); }
    // Plays until the condition holds; its failure says for how long it played and what the game looked like then,
    // the station that the test waits on first.
    testing::AssertionResult PlayUntil(const std::function<bool()>& condition, Duration atMost,
                                       const game::UnlockStationView* watched = nullptr);
    void Tap(std::string_view buttonName) { Game().Tap(buttonName); }
    // Closes the dialogs that are up, such as the welcome back or a level's rewards, and those that follow them, and
    // presses what the guide's hand leads to, until neither is up.
    void ClearTheScreen();
    // Whether the result holds; where not, a failure at the caller's line that says what failed and why.
    static bool Holds(const testing::AssertionResult& result, std::string_view what, Caller caller);

    // The time, what the player carries, and the state of the watched station and of each one that is built, with the
    // items that it holds and its queue, as far as its view shows them.
    std::string DescribePlay(const game::UnlockStationView* watched = nullptr);

    static game::WorldInfo& World() { return *game::Lauch::World->WorldInfo; }
    static double Gold() { return World().GoldData->Count(); }
    // What the save holds under a key, as text.
    static std::string Saved(std::string_view key);

    // As if it had been paid for, with every step up to it done. The world shows that after a Restart.
    static void Build(game::ModuleType station, int moduleID = 1, Caller caller = Caller::current());
    // Every step before this one done, and what they build built, as a player who came to it would have left them.
    static void DoEverythingBefore(const game::GameEventInfo& step);
    // Every station and every step, likewise.
    static void BuildEverything();

    // Begins a list of the sounds that start, which TimesHeard counts by name.
    void ListenToSounds();
    int TimesHeard(std::string_view sound) const;

    playtest::Settings m_Settings;

private:
    void Start(Caller caller = Caller::current());

    TemporaryFolder m_Folder;
    std::unique_ptr<playtest::Driver> m_Driver;
    std::vector<std::string> m_Heard;
};

}  // namespace support
