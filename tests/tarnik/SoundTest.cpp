/*
 * Tests how a sound group shares its agents among requests. Voice is a silent agent that stores
 * whatever it is told, so tests can read the resulting priority, volume and mute state from it.
 * The fixture gives the group "EFF" two voices, and Play sends requests one second apart, which
 * makes the age of each sound distinct. Sound ids count up from 1 in the order of the requests.
 */
#include "tarnik/CoreTest.h"
#include "tarnik/sound/ISoundManager.h"

namespace tarnik {
namespace {

struct Voice : Object, ISoundAgentHelper {
    bool IsPlaying() const override { return Playing; }
    float Length() const override { return 1; }
    float Time() const override { return Now.Time; }
    void SetTime(float value) override { Now.Time = value; }
    bool Mute() const override { return Now.MuteInSoundGroup; }
    void SetMute(bool value) override { Now.MuteInSoundGroup = value; }
    bool Loop() const override { return Now.Loop; }
    void SetLoop(bool value) override { Now.Loop = value; }
    int Priority() const override { return Now.Priority; }
    void SetPriority(int value) override { Now.Priority = value; }
    // Holds the volume finally applied to the agent, with the group's share already multiplied in,
    // despite the name of the field.
    float Volume() const override { return Now.VolumeInSoundGroup; }
    void SetVolume(float value) override { Now.VolumeInSoundGroup = value; }
    float Pitch() const override { return Now.Pitch; }
    void SetPitch(float value) override { Now.Pitch = value; }
    float PanStereo() const override { return Now.PanStereo; }
    void SetPanStereo(float value) override { Now.PanStereo = value; }
    float SpatialBlend() const override { return Now.SpatialBlend; }
    void SetSpatialBlend(float value) override { Now.SpatialBlend = value; }
    float MaxDistance() const override { return Now.MaxDistance; }
    void SetMaxDistance(float value) override { Now.MaxDistance = value; }
    float DopplerLevel() const override { return Now.DopplerLevel; }
    void SetDopplerLevel(float value) override { Now.DopplerLevel = value; }
    // Fade times are ignored, so the playing state changes at once.
    void Play(float) override { Playing = true; }
    void Stop(float) override { Playing = false; }
    void Pause(float) override { Playing = false; }
    void Resume(float) override { Playing = true; }
    void Reset() override { Playing = false; }
    // Refuses an empty asset, which gives the tests a way to make a request fail at the agent.
    bool SetSoundAsset(const UserData& asset) override { return static_cast<bool>(asset); }

    PlaySoundParams Now;
    bool Playing = false;
};

struct Mixer : Object, ISoundHelper, ISoundGroupHelper {
    void ReleaseSoundAsset(const UserData&) override {}
};

class Sounds : public testing::Test {
protected:
    Sounds() {
        Clock::Use(&clock);
        // The helper is set first, and the group must exist before agents can be added to it.
        sounds.SetSoundHelper(&mixer);
        sounds.AddSoundGroup("EFF", &mixer);
        for (Voice& voice : voices) sounds.AddSoundAgentHelper("EFF", &voice);
    }

    int Play(int priority, float volume = 1) {
        // Without this step the sounds would be equally old, and which one counts as the oldest
        // would not be settled.
        clock.Now += TicksPerSecond;
        auto* params = PlaySoundParams::Create();
        params->Priority = priority;
        params->VolumeInSoundGroup = volume;
        return sounds.PlaySound("clip", "EFF", params);
    }

    ManualClock clock;
    Mixer mixer;
    Voice voices[2];
    ISoundManager& sounds = Module<ISoundManager>();
};

TEST_F(Sounds, ReplaceTheOldestOrLowestButNeverAHigherOne) {
    const int oldest = Play(0), second = Play(0);
    // Both voices are busy with equal priorities, so the older sound, 1, gives way. The next
    // request replaces 2 in the same manner.
    Play(0);
    EXPECT_FALSE(sounds.StopSound(oldest));
    Play(0);
    EXPECT_THAT([&] { sounds.PauseSound(second); }, Fails("Can not find sound '2'."));

    // Both voices are at 0 and the first holds the older sound, so it takes 2. The 1 then replaces
    // the remaining 0 on the second voice, and the 3 replaces that 1, leaving 2 and 3.
    Play(2);
    Play(1);
    Play(3);
    EXPECT_EQ(voices[0].Priority(), 2);
    EXPECT_EQ(voices[1].Priority(), 3);
    EXPECT_THAT([&] { Play(1); }, Fails("IgnoredDueToLowPriority"));
    // Equal priority normally replaces; with this set, a request at 2 no longer displaces the
    // sound at 2.
    sounds.GetSoundGroup("EFF")->AvoidBeingReplacedBySamePriority = true;
    EXPECT_THAT([&] { Play(2); }, Fails("IgnoredDueToLowPriority"));
}

TEST_F(Sounds, FollowTheirGroupsVolumeAndMute) {
    Play(0, 0.5f);
    // Reaches the sound that is already playing: 0.5 * 0.5 = 0.25.
    sounds.GetSoundGroup("EFF")->SetVolume(0.5f);
    sounds.GetSoundGroup("EFF")->SetMute(true);
    // Starts after the group was muted and must be muted from the outset.
    Play(0);
    EXPECT_EQ(voices[0].Volume(), 0.25f);
    EXPECT_TRUE(voices[0].Mute() && voices[1].Mute());
}

TEST_F(Sounds, AFailedRequestThrowsAndStillReleasesItsParameters) {
    const Ref params = PlaySoundParams::Create();
    EXPECT_THAT([&] { sounds.PlaySound("clip", "BGM", params); }, Fails("Sound group 'BGM' is not exist."));
    // The request takes over its parameters even when it throws, so the caller must not use or
    // release them afterwards.
    EXPECT_FALSE(params);
    sounds.AddSoundGroup("BGM", &mixer);
    // The group now exists, but it has no agent to play on, which is reported as a separate fault.
    EXPECT_THAT([&] { sounds.PlaySound("clip", "BGM"); }, Fails("Sound group 'BGM' is have no sound agent."));
    EXPECT_THAT([&] { sounds.PlaySound(nullptr, "EFF"); }, Fails("SetSoundAssetFailure"));
}

}  // namespace

}  // namespace tarnik
