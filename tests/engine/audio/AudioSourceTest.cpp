/*
 * Checks how long a source counts as playing, how seeking, pausing and looping move its position,
 * and how malformed files are refused. Tests spawn a source on a generated one-second tone and let
 * time pass with Play.
 */
#include "engine/audio/AudioSource.h"

#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "support/Wav.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// No output is installed here: this is the timing of a game without a sound device.
struct AudioSourceTest : support::EngineTest {
    // Writes the sound file before spawning, as the component names it as its clip. Empty fields
    // leave a trailing comma, which YAML allows in a flow mapping.
    AudioSource& Source(const std::string& fields = "", const std::string& wav = support::ToneWav(1)) {
        m_Engine.Content().AddFile("sounds/tone.wav", wav);
        return *Spawn("components: {AudioSource: {Clip: sounds/tone, " + fields + "}}").GetComponent<AudioSource>();
    }
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthInRealTime) {
    // Sound goes on while game time stands still. Muting does not shorten it, and a pitch of 2
    // halves it to 0.5 seconds.
    Time::SetScale(0);
    for (const auto& [fields, seconds] : {std::pair("", 1.0), {"Mute: true", 1.0}, {"Pitch: 2", 0.5}}) {
        SCOPED_TRACE(fields);
        const AudioSource& source = Source(fields);
        EXPECT_TRUE(source.IsPlaying());
        Play(support::Duration(seconds - 0.05));
        EXPECT_TRUE(source.IsPlaying());
        Play(0.1s);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioSourceTest, SeeksPausesLoopsAndStopsWithItsObject) {
    AudioSource& source = Source("PlayOnWake: false, Loop: true");
    // A seek made before Play is kept: 0.5 + 0.25 reaches 0.75, the three paused seconds add
    // nothing, and 0.5 more wraps round the one-second loop to 0.25.
    source.SetTime(0.5f);
    source.Play();
    Play(0.25s);
    source.Pause();
    Play(3s);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    Play(0.5s);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25f, 0.04f);

    // On a source that is already playing, Play starts again from the beginning.
    source.Play();
    EXPECT_EQ(source.Time(), 0);
    source.Node().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ABadFileIsAContentErrorThatSaysWhatWasExpected) {
    const std::string good = support::ToneWav(1);
    // Each pair holds a file's bytes and what the message must say was expected. Byte 34 of a
    // plain WAV header is the low byte of the bits per sample, so writing 8 there declares 8-bit
    // sound.
    for (const auto& bad : {std::pair<std::string, std::string>("not a sound at all", "a WAV file"),
                            {good.substr(0, 100), "a WAV file that is not cut short"},
                            {std::string(good).replace(34, 1, 1, 8), "16-bit PCM"},
                            {support::ToneWav(1, 3), "one or two channels"},
                            {support::ToneWav(0), "a WAV file with samples"}}) {
        EXPECT_THAT([&] { Source("", bad.first); }, testing::ThrowsMessage<ContentError>(
                                                        testing::HasSubstr("sounds/tone.wav: expected " + bad.second)));
    }
}

}  // namespace
}  // namespace engine
