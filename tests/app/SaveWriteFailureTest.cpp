// A save that can not be written during play: the game plays on, says so, and writes everything once it can.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/canvas/CanvasSystem.h"
#include "engine/prefs/Preferences.h"
#include "game/common/goods/GoodInfo.h"
#include "support/GameTest.h"
#include "support/Log.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::Not;

constexpr const char* Failing = "Progress can not be saved just now. Play on: it is kept for later.";
constexpr const char* WorksAgain = "Progress is saved again";

class SaveWriteFailure : public support::GameTest {
protected:
    SaveWriteFailure() {
        // The save gets a folder of its own, which the test can remove and block without touching
        // anything else beside it.
        m_SaveFolder = std::filesystem::path(m_Settings.Game.SavePath).parent_path() / "games";
        m_Settings.Game.SavePath = m_SaveFolder / "save.db";
    }

    static std::vector<std::string> Texts() { return SystemOf<CanvasSystem>().VisibleTexts(); }

    std::filesystem::path m_SaveFolder;
};

TEST_F(SaveWriteFailure, IsToldAtOnceAndWhatWasEarnedMeanwhileIsWrittenOnceItCan) {
    Play(1s);
    // Written at the first start, and never again.
    const std::string firstStart = Saved("QVSDK_FIRST_TIME_KEY");
    ASSERT_NE(firstStart, "nothing");
    std::filesystem::remove_all(m_SaveFolder);
    // A plain file under the folder's name keeps the folder from being made again, so every write
    // fails until the file is removed.
    std::ofstream(m_SaveFolder) << "a file where the folder of the save was";
    {
        const support::ExpectedErrors expected{"cannot be written"};
        // Gives the game a change to write while it can not.
        World().GoldData->AddCount(1000);
        Play(1s);
        EXPECT_TRUE(SystemOf<Preferences>().IsFailing());
        EXPECT_THAT(Texts(), Contains(Failing));
        // The notice must last as long as the failure does, unlike the one of recovery, which is
        // gone after the same 30 seconds.
        Play(30s);
        EXPECT_THAT(Texts(), Contains(Failing));
    }
    const double gold = Gold();
    // Only the blocking file goes. The folder is not put back here, so the game has to make it
    // itself.
    std::filesystem::remove(m_SaveFolder);
    Play(1s);
    EXPECT_FALSE(SystemOf<Preferences>().IsFailing());
    EXPECT_THAT(Texts(), AllOf(Contains(WorksAgain), Not(Contains(Failing))));
    Play(30s);
    EXPECT_THAT(Texts(), Not(Contains(WorksAgain)));

    Restart();
    // At least, not exactly, since play went on after the gold was read.
    EXPECT_GE(Gold(), gold);
    // This key did not change during the failure, and its first copy was deleted with the folder.
    // Finding it shows that the whole save was written, not just the latest changes.
    EXPECT_EQ(Saved("QVSDK_FIRST_TIME_KEY"), firstStart);
}

}  // namespace
}  // namespace app
