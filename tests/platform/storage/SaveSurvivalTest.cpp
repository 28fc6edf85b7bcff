/*
 * Kills a game at varied moments and checks that its save is whole and recent. A forked child
 * plays and publishes its frame number in shared memory; the parent times the kill by that number,
 * then reopens the save and compares. Each round goes on from the save that the round before left.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "base/ScopeExit.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Engine.h"
#include "platform/storage/SqliteSaveFile.h"
#include "support/Paths.h"

namespace platform {
namespace {

using namespace engine;

constexpr int FramesPerSecond = 60;
constexpr int KeyCount = 40;

// A game whose every frame writes its number under many keys, in texts long enough to spread over many pages.
struct CountingGame {
    explicit CountingGame(const std::string& path) : File(path) { Run.Install<SaveFile>(File); }

    // Frame 0 has empty texts, so a save that was killed before its first write counts as whole.
    static std::string TextOf(int frame) { return frame == 0 ? "" : std::to_string(frame) + std::string(1000, '.'); }
    int Frame() { return Run.SystemOf<Preferences>().GetInt("frame"); }

    void PlayFrame() {
        Preferences& store = Run.SystemOf<Preferences>();
        store.SetInt("frame", Frame() + 1);
        // Asks for a save between the number and its texts. Written out right here, frame 37 would
        // stand beside the texts of frame 36, and IsWhole would fail.
        if (Frame() % 37 == 0) store.Save();
        for (int key = 0; key < KeyCount; ++key) store.SetString(std::to_string(key), TextOf(Frame()));
        Run.RunFrame(1.f / FramesPerSecond);
    }

    bool IsWhole() {
        for (int key = 0; key < KeyCount; ++key) {
            if (Run.SystemOf<Preferences>().GetString(std::to_string(key)) != TextOf(Frame())) return false;
        }
        return true;
    }

    // Declared before Run, so it is destroyed after it and can still take the last changes.
    SqliteSaveFile File;
    Engine Run;
};

[[noreturn]] void PlayUntilKilled(const std::string& path, std::atomic<int>& played) noexcept {
    alarm(60);
    for (CountingGame game(path);; played = game.Frame()) game.PlayFrame();
}

TEST(SaveSurvival, QuittingWritesTheLastChanges) {
    const support::TemporaryFolder folder;
    CountingGame(folder.Path("save.db")).PlayFrame();
    EXPECT_EQ(CountingGame(folder.Path("save.db")).Frame(), 1);
}

TEST(SaveSurvival, EveryKillLeavesAWholeAndRecentSave) {
    const support::TemporaryFolder folder;
    const std::string path = folder.Path("save.db");
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    const ScopeExit unmap([&] { munmap(shared, sizeof(std::atomic<int>)); });
    std::atomic<int>& played = *new (shared) std::atomic<int>(0);

    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Every fourth kill comes without waiting, and so hits the opening of the file.
        const int killAfter = played + round % 4 * 50;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayUntilKilled(path, played);
        while (played < killAfter) {
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the game ended by itself";
            usleep(200);
        }
        // The delay grows from 300 to 6930 microseconds over the rounds, which moves the kill to
        // other points within a frame.
        usleep(300 + round * 170);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);

        CountingGame next(path);
        ASSERT_TRUE(next.IsWhole());
        // The save may lag by 30 frames at most, half a second of play.
        ASSERT_GE(next.Frame(), played - FramesPerSecond / 2);
        // Lost frames are played again, so counting restarts from the saved one.
        played = next.Frame();
    }
    EXPECT_GT(played, 1000);
}

}  // namespace
}  // namespace platform
