/*
 * Renders the audio output into memory and measures what would be heard, as a peak for each side
 * and a pitch. Source spawns an AudioSource in a small scene, Render steps the engine and pulls
 * the matching samples, and Listen sums them up for the tests to compare. The macro has to come
 * before alext.h, which declares the loopback functions as callable prototypes only when it is
 * defined.
 */
#define AL_ALEXT_PROTOTYPES
#include "platform/audio/OpenAlOutput.h"

#include <AL/alext.h>

#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"
#include "support/Wav.h"

namespace platform {
namespace {

using namespace engine;

constexpr int Rate = 48000;
constexpr float Silence = 0.001f;

// OpenAL's own mixer, rendering into memory.
struct LoopbackDevice {
    // Pairs of name and value, ended by the 0. Stereo floats match the Vec2 samples that Render
    // has filled.
    static constexpr ALCint Format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, Rate, 0};

    // Declared before Output, whose initializer uses it: members are set up in the order of their
    // declaration.
    ALCdevice* Device = alcLoopbackOpenDeviceSOFT(nullptr);
    OpenAlOutput Output{*Device, *alcCreateContext(Device, Format)};
};

struct Heard {
    float Left = 0;
    float Right = 0;
    float Hertz = 0;
};

// The device is a base so that it outlives the engine.
struct OpenAlOutputTest : LoopbackDevice, support::EngineTest {
    OpenAlOutputTest() {
        m_Engine.Install<AudioOutput>(Output);
        m_Engine.Content().AddFile("mono.wav", support::ToneWav(1));
        m_Engine.Content().AddFile("stereo.wav", support::ToneWav(1, 2));
    }

    AudioSource& Source(const std::string& fields) {
        // The ears sit 5 units to the left of the source, so a spatial sound reaches them from the
        // right at distance 5. The two mixer groups together let through 0.5 * 0.5 = 0.25 of the
        // volume.
        const std::string scene = R"(
children:
  - {name: Ears, position: [-5, 0, 0], components: {AudioListener: {}}}
  - name: Master
    components: {AudioMixerGroup: {Volume: 0.5}}
    children: [{name: EFF, components: {AudioMixerGroup: {Volume: 0.5}}}]
components:
  AudioSource: )";
        return *Spawn(scene + "{" + fields + "}").GetComponent<AudioSource>();
    }

    std::vector<Vec2> Render(float seconds) {
        const int block = Rate / 60;
        // The length is a whole number of blocks, so the last one ends exactly at the end of the
        // buffer: 0.25 s gives 15 blocks of 800 samples, 12000 in all.
        std::vector<Vec2> samples(std::lround(seconds * 60) * block);
        for (size_t at = 0; at < samples.size(); at += block) {
            // The engine steps first, so that a setting changed by the test is passed on before
            // the block is mixed.
            Frames();
            alcRenderSamplesSOFT(Device, &samples[at], block);
        }
        return samples;
    }

    // Peaks and pitch of a quarter of a second, after a moment for changes to settle.
    Heard Listen() {
        Render(0.05f);
        const std::vector<Vec2> samples = Render(0.25f);
        Heard heard;
        for (size_t i = 1; i < samples.size(); ++i) {
            heard.Left = std::max(heard.Left, std::abs(samples[i].x));
            heard.Right = std::max(heard.Right, std::abs(samples[i].y));
            // Counts upward zero crossings; in a quarter of a second each stands for 4 Hz, so 110
            // of them make 440. Adding both sides finds the pitch of a tone that is on one side
            // only.
            if (samples[i - 1].x + samples[i - 1].y < 0 && samples[i].x + samples[i].y >= 0) heard.Hertz += 4;
        }
        return heard;
    }
};

TEST_F(OpenAlOutputTest, EachSettingIsHeard) {
    AudioSource& plain = Source("Clip: mono");
    const float centre = Listen().Left;
    plain.Stop();
    EXPECT_GT(centre, 0.25f);

    const float tone = support::ToneHertz;
    const float side = 0.5f;
    // At distance 5 the default fall-off leaves a fifth, the linear one to 10 about half, and the
    // custom one ending at 4 nothing. A stereo clip panned fully right puts both its channels
    // there: 0.25 + 0.25 = 0.5.
    const std::pair<const char*, Heard> cases[] = {
        {"Clip: mono, Volume: 0.5", {centre / 2, centre / 2, tone}},
        {"Clip: mono, Mute: true", {0, 0, 0}},
        {"Clip: mono, Pitch: 2", {centre, centre, 2 * tone}},
        {"Clip: mono, PanStereo: -1", {side, 0, tone}},
        {"Clip: mono, Output: Master/EFF", {centre / 4, centre / 4, tone}},
        {"Clip: mono, SpatialBlend: 1", {0, side / 5, tone}},
        {"Clip: mono, SpatialBlend: 1, Rolloff: Linear, MaxDistance: 10", {0, side / 2, tone}},
        {"Clip: mono, SpatialBlend: 1, Rolloff: Custom, MaxDistance: 4", {0, 0, 0}},
        {"Clip: stereo, Volume: 0.5", {side / 2, side / 2, tone}},
        {"Clip: stereo, Volume: 0.5, PanStereo: 1", {0, side, tone}},
    };
    for (const auto& [fields, expected] : cases) {
        SCOPED_TRACE(fields);
        AudioSource& source = Source(fields);
        const Heard heard = Listen();
        // Switched off before the next case, whose measurement it would otherwise join.
        source.Node().SetActive(false);
        EXPECT_NEAR(heard.Left, expected.Left, 0.03f);
        EXPECT_NEAR(heard.Right, expected.Right, 0.03f);
        // Silent cases have no pitch to compare, so only their peaks are checked.
        if (expected.Hertz > 0) {
            EXPECT_NEAR(heard.Hertz, expected.Hertz, 5);
        }
    }
}

TEST_F(OpenAlOutputTest, SoundsForAsLongAsTheSourceIsPlaying) {
    AudioSource& source = Source("Clip: mono");
    Render(0.6f);
    source.Pause();
    EXPECT_LT(Listen().Left, Silence);
    source.UnPause();
    EXPECT_GT(Listen().Left, 0.25f);
    EXPECT_TRUE(source.IsPlaying());
    // The clip has played 0.6 s and then 0.3 s in Listen, and this brings it to its full second.
    // The 0.3 s spent paused did not move it on.
    Render(0.1f);
    EXPECT_LT(Listen().Left, Silence);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.Loop = true;
    // Longer than the clip, so a sound after this can only come from looping.
    Render(1.5f);
    EXPECT_GT(Listen().Left, 0.25f);
    source.Mute = true;
    EXPECT_LT(Listen().Left, Silence);
}

TEST_F(OpenAlOutputTest, AnApproachingSoundIsHigher) {
    AudioSource& source = Source("Clip: mono, SpatialBlend: 1, DopplerLevel: 10");
    SceneObject& ears = *source.Node().Find("Ears");
    struct Approach : Component {
        // At 60 frames a second this is 6 units a second, which DopplerLevel 10 turns into the 60
        // used below: the pitch rises by 343 / 283, about 1.21. Listen lasts 18 frames, so the
        // ears cover 1.8 of the 5 units and do not pass the source.
        void OnFrame() override { Node().SetPosition(Node().Position() + Axis::Right * 0.1f); }
    };
    ears.AddComponent<Approach>();
    EXPECT_NEAR(Listen().Hertz, support::ToneHertz * 343 / (343 - 60), 6);
}

TEST_F(OpenAlOutputTest, WhenVoicesRunOutOnlyAHigherPriorityIsHeard) {
    // Muted loops hold all the voices without a sound and without ending, so anything heard comes
    // from a source added later.
    for (int i = 0; i < AudioOutput::VoiceCount; ++i) Source("Clip: mono, Mute: true, Loop: true");
    const AudioSource& unheard = Source("Clip: mono");
    EXPECT_LT(Listen().Left, Silence);
    EXPECT_TRUE(unheard.IsPlaying());
    // A lower number ranks higher, so this source gets a voice where the one before it got none.
    Source("Clip: mono, Priority: 1");
    EXPECT_GT(Listen().Left, 0.25f);
}

}  // namespace
}  // namespace platform
