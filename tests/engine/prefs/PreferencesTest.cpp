/*
 * Runs the Preferences system against an in-memory SaveFile that starts with level 3 and records
 * each batch it is given. The tests change values through Store(), let time pass with Play or
 * Frames, and compare the recorded batches, so they pin down both what is written and when. The
 * fixture is itself the SaveFile, and its two flags make a write fail or report the file as lost.
 */
#include "engine/prefs/Preferences.h"

#include "base/Format.h"

#include "support/EngineTest.h"
#include "support/Log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Values = std::map<std::string, PreferenceValue>;

struct RecordingFile : SaveFile {
    std::vector<Preference> Read() override { return {{"level", 3}}; }

    // Throws before it records anything, so a failed batch leaves no trace in Writes. Each call
    // adds one map, which makes the order of changes within a batch irrelevant to the comparisons.
    void Write(const std::vector<const Preference*>& changes) override {
        if (IsFull) throw Error("The disk is full.");
        Writes.emplace_back();
        for (const Preference* change : changes) Writes.back()[change->Key] = change->Value;
    }

    // Reading the flag clears it, so one loss is reported once and later writes go back to changes
    // only.
    bool IsLost() override { return std::exchange(WasDeleted, false); }

    bool IsFull = false;
    bool WasDeleted = false;
    std::vector<Values> Writes;
};

// The file is a base so that it outlives the engine.
struct PreferencesTest : RecordingFile, support::EngineTest {
    PreferencesTest() { m_Engine.Install<SaveFile>(*this); }

    static Preferences& Store() { return SystemOf<Preferences>(); }
};

// Setting level to the 3 it already has writes nothing, and "Sal" is replaced before the first
// batch goes out, so that batch holds only "Pia".
TEST_F(PreferencesTest, AnswersFromMemoryAndWritesOnlyWhatChanged) {
    EXPECT_EQ(Store().GetInt("level", -1), 3);
    EXPECT_EQ(Store().GetString("level", "no text"), "3");
    Store().SetInt("level", 3);
    Store().SetString("name", "Sal");
    Store().SetString("name", "Pia");
    EXPECT_EQ(Store().GetString("name"), "Pia");
    Play(0.5s);
    Store().DeleteAll();
    EXPECT_FALSE(Store().HasKey("level"));
    Store().SetFloat("name", 0.5f);
    Play(2s);
    // An empty value in a batch marks a deleted key. The name was deleted as well, but it was set
    // again before the write, so only its new value appears.
    EXPECT_EQ(Writes, (std::vector<Values>{{{"name", "Pia"}}, {{"level", {}}, {"name", 0.5f}}}));
}

// A store that waited for a pause in the changes would have written nothing by the end of this
// loop.
TEST_F(PreferencesTest, ChangesInEveryFrameDoNotPutTheWriteOff) {
    for (int frame = 0; frame < 60; ++frame) {
        Store().SetInt("frame", frame);
        Frames();
    }
    EXPECT_EQ(Writes.size(), 2u);
}

// Save() only asks for a write at the end of the frame, so the level set after it still joins the
// same batch. Pausing writes gold 2 without a frame in between.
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

// Three seconds leave time for repeated attempts, yet the message may appear once. The change has
// to stay pending through the failures, since nothing sets gold again before the write that
// succeeds.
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

TEST_F(PreferencesTest, ReadsANumberKeptInAnotherKindAndRefusesWhatIsNoNumberOfItsKind) {
    // The two texts hold either the number that the getter returns or the part of its refusal that
    // follows the key.
    struct Row {
        PreferenceValue Stored;
        std::string AsInt;
        std::string AsFloat;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 4294967307 is 2^32 + 11 and would pass for 11 if cut to 32 bits, so the range must be
    // checked before narrowing. 1e39 is beyond the largest float, about 3.4e38, and is refused by
    // both getters.
    const Row rows[] = {
        {11, "11", "11"},
        {"11", "11", "11"},
        {"-2.5", "is not a whole number: '-2.5'", "-2.5"},
        {11.0f, "11", "11"},
        {11.5f, "is not a whole number: '11.5'", "11.5"},
        {"4294967307", "is out of range: '4294967307'", "4.294967E+09"},
        {"1e39", "is out of range: '1e39'", "is out of range: '1e39'"},
        {"abc", "is not a number: 'abc'", "is not a number: 'abc'"},
        {"", "is not a number: ''", "is not a number: ''"},
        {"inf", "is not a number: 'inf'", "is not a number: 'inf'"},
        {nan, "is not a number: 'NaN'", "is not a number: 'NaN'"},
    };
    const auto read = [](auto get) {
        try {
            return ToText(get());
        } catch (const FormatError& refusal) {
            const std::string_view message = refusal.what();
            EXPECT_TRUE(message.starts_with("The saved value of 'key' ")) << message;
            // The prefix checked above is 25 characters long; taking 26 off the length also drops
            // the message's last character.
            return std::string(message.substr(25, message.size() - 26));
        }
    };
    for (const Row& row : rows) {
        Store().DeleteKey("key");
        if (const auto* text = std::get_if<std::string>(&row.Stored)) Store().SetString("key", *text);
        if (const auto* whole = std::get_if<int>(&row.Stored)) Store().SetInt("key", *whole);
        if (const auto* real = std::get_if<float>(&row.Stored)) Store().SetFloat("key", *real);
        SCOPED_TRACE(Store().GetString("key"));
        EXPECT_EQ(read([] { return Store().GetInt("key", -1); }), row.AsInt);
        EXPECT_EQ(read([] { return Store().GetFloat("key", -1); }), row.AsFloat);
    }
    // The default is for a key that is absent; one that is present but unreadable throws instead,
    // as the rows above show.
    EXPECT_EQ(Store().GetInt("missing", -1), -1);
}

// The hold outranks all three triggers: Save, elapsed time and a pause. The change is kept
// meanwhile and goes out after the release.
TEST_F(PreferencesTest, HeldWritesReachTheFileOnlyOnceReleased) {
    Store().HoldWrites();
    Store().SetInt("gold", 1);
    Store().Save();
    Play(2s);
    m_Engine.SetPaused(true);
    EXPECT_TRUE(Writes.empty());
    m_Engine.SetPaused(false);
    Store().ReleaseWrites();
    Play(0.5s);
    EXPECT_EQ(Writes, (std::vector<Values>{{{"gold", 1}}}));
}

// Level 3 came from Read and was never changed, so its place in the second batch shows that the
// whole store is written again after a loss.
TEST_F(PreferencesTest, AFileThatWasLostIsGivenEverything) {
    Store().SetInt("gold", 1);
    Play(0.5s);
    WasDeleted = true;
    Store().SetInt("gold", 2);
    Play(0.5s);
    EXPECT_EQ(Writes, (std::vector<Values>{{{"gold", 1}}, {{"gold", 2}, {"level", 3}}}));
}

}  // namespace
}  // namespace engine
