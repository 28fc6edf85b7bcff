#include "engine/prefs/Preferences.h"

#include "support/EngineTest.h"
#include "support/Log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Values = std::map<std::string, PreferenceValue>;

struct RecordingFile : SaveFile {
    std::vector<Preference> Read() override { return {{"level", 3}}; }

    void Write(const std::vector<const Preference*>& changes) override {
        if (IsFull) throw Error("The disk is full.");
        Writes.emplace_back();
        for (const Preference* change : changes) Writes.back()[change->Key] = change->Value;
    }

    bool IsFull = false;
    std::vector<Values> Writes;
};

// The file is a base so that it outlives the engine.
struct PreferencesTest : RecordingFile, support::EngineTest {
    PreferencesTest() { m_Engine.Install<SaveFile>(*this); }

    static Preferences& Store() { return SystemOf<Preferences>(); }
};

TEST_F(PreferencesTest, AnswersFromMemoryAndWritesOnlyWhatChanged) {
    EXPECT_EQ(Store().GetInt("level", -1), 3);
    EXPECT_EQ(Store().GetString("level", "no text"), "no text");
    Store().SetInt("level", 3);
    Store().SetString("name", "Sal");
    Store().SetString("name", "Pia");
    EXPECT_EQ(Store().GetString("name"), "Pia");
    Play(0.5s);
    Store().DeleteAll();
    EXPECT_FALSE(Store().HasKey("level"));
    Store().SetFloat("name", 0.5f);
    Play(2s);
    EXPECT_EQ(Writes, (std::vector<Values>{{{"name", "Pia"}}, {{"level", {}}, {"name", 0.5f}}}));
}

TEST_F(PreferencesTest, ChangesInEveryFrameDoNotPutTheWriteOff) {
    for (int frame = 0; frame < 60; ++frame) {
        Store().SetInt("frame", frame);
        Frames();
    }
    EXPECT_EQ(Writes.size(), 2u);
}

TEST_F(PreferencesTest, WritesAtTheEndOfAFrameThatSavedAndAtOnceWhenFocusIsLost) {
    Store().SetInt("gold", 1);
    Store().Save();
    Store().SetInt("level", 4);
    EXPECT_TRUE(Writes.empty());
    Frames();
    Store().SetInt("gold", 2);
    m_Engine.SetPaused(true);
    EXPECT_EQ(Writes, (std::vector<Values>{{{"gold", 1}, {"level", 4}}, {{"gold", 2}}}));
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
    const support::ExpectedErrors expected{"The disk is full."};
    IsFull = true;
    Store().SetInt("gold", 1);
    Play(3s);
    EXPECT_EQ(support::TimesLogged("The disk is full."), 1);
    IsFull = false;
    Play(0.5s);
    EXPECT_EQ(Writes, (std::vector<Values>{{{"gold", 1}}}));
}

}  // namespace
}  // namespace engine
