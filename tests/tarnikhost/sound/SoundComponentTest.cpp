/*
 * Plays a generated tone through SoundComponent and inspects the voice that carries it. The
 * fixture adds the clip and a BGM group to the running framework, and tests then play, fade, stop
 * or move the sound. RestartWith replaces the framework where a test needs other scene settings,
 * so components are looked up at each use and not kept.
 */
#include "tarnikhost/sound/SoundComponent.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"
#include "support/HostTest.h"
#include "support/Log.h"
#include "support/Wav.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/sound/DefaultSoundAgentHelper.h"
#include "tarnikhost/tables/DataTableComponent.h"

namespace tarnikhost {
namespace {

using namespace std::chrono_literals;

struct SoundTest : support::HostTest {
    SoundTest() {
        m_Engine.Content().AddFile("tone.wav", support::ToneWav(5));
        // One voice at volume 0.8. A second sound in this group finds no free voice, and a full
        // fade-in ends at 0.8.
        Sound().AddSoundGroup("BGM", true, false, 0.8f, 1);
    }

    static SoundComponent& Sound() { return Host<SoundComponent>(); }
    static AudioClip* Tone() { return &SystemOf<AudioSystem>().Clip("tone"); }

    static DefaultSoundAgentHelper& Voice(const std::string& group = "BGM", int index = 0) {
        // Voices are found by the names of their nodes, so this path has to match the ones the
        // component builds.
        const std::string path =
            Format("Sound Instances/Sound Group - {0}/Sound Agent Helper - {0} - {1}", group, index);
        return *Sound().Node().Find(path)->GetComponent<DefaultSoundAgentHelper>();
    }

    // Starts the framework again, with other fields for the sound component and more objects below it.
    void RestartWith(const std::string& fields, const std::string& children = "") {
        // Static, so that scene names stay different across tests as well as within one.
        static int variant = 0;
        const std::string name = Format("sound{0}", ++variant);
        Define("scenes/" + name, "use: templates/framework\noverride: {Sound: {components: {SoundComponent: {" +
                                     fields + "}}, children: [" + children + "]}}");
        m_Engine.LoadScene(name);
        Frames();
    }
};

TEST_F(SoundTest, PlaysByTableNameAndWarnsOfUnknownNames) {
    Define("tables/SoundConfig", "tableList: [{SoundName: Hum, SoundAsset: tone}]");
    Host<DataTableComponent>().LoadDataTable(ConfigurationAsset::LoadAll("tables").at(0).get());
    EXPECT_EQ(Sound().PlaySound("", "BGM"), -1);
    EXPECT_EQ(Sound().PlaySound("hum", "BGM"), -1);
    // One warning for two failures: the empty name returns -1 silently. "hum" fails because names
    // are case-sensitive and the table has "Hum".
    EXPECT_EQ(support::TimesLogged(" is not find"), 1);
    EXPECT_EQ(support::TimesLogged("sound:hum is not find"), 1);

    const int serial = Sound().PlaySound("Hum", "BGM");
    EXPECT_TRUE(Voice().IsPlaying());
    EXPECT_EQ(Voice().Length(), 5);
    // The group's only voice is busy, so this throws and does not cut off the sound being played.
    EXPECT_THROW(Sound().PlaySound("Hum", "BGM"), TarnikException);
    EXPECT_TRUE(Sound().StopSound(serial));
    EXPECT_FALSE(Voice().IsPlaying());
    EXPECT_FALSE(Voice().SetSoundAsset("not a clip"));
}

TEST_F(SoundTest, FadesInPausesResumesAndFadesOut) {
    PlaySoundParams* params = PlaySoundParams::Create();
    params->FadeInSeconds = 2;
    const int serial = Sound().PlaySound(Tone(), "BGM", params);
    EXPECT_LT(Voice().Volume(), 0.01f);
    Play(1s);
    // Halfway through the two-second fade the volume is half of the group's 0.8. At 2.1 s it must
    // be exactly 0.8.
    EXPECT_NEAR(Voice().Volume(), 0.4f, 0.02f);
    Play(1.1s);
    EXPECT_EQ(Voice().Volume(), 0.8f);

    Sound().PauseSound(serial, 1);
    Play(0.5s);
    // Resumes in the middle of the one-second fade to the pause. That fade has to be dropped, or
    // the sound would still fall silent during the next second.
    Sound().ResumeSound(serial);
    Play(1s);
    EXPECT_TRUE(Voice().IsPlaying());
    EXPECT_EQ(Voice().Volume(), 0.8f);

    Sound().StopSound(serial, 0.5f);
    Play(0.4s);
    EXPECT_TRUE(Voice().IsPlaying());
    // 0.6 s in total, past the half-second fade. Only 4.2 of the tone's five seconds have been
    // played since the start, so the fade and not the end of the clip silences it.
    Play(0.2s);
    EXPECT_FALSE(Voice().IsPlaying());
}

TEST_F(SoundTest, ASoundFollowsItsEntityWhileThatIsShownAndIsAnnounced) {
    struct Van : EntityLogic {};
    // Static, so that the handler can use it without a capture. It is cleared because it keeps its
    // text if the test runs again.
    static std::string announced;
    announced.clear();
    Host<EventComponent>().Subscribe(PlaySoundSuccessEventArgs::EventId(), [](const UserData&, GameEventArgs& e) {
        announced = static_cast<PlaySoundSuccessEventArgs&>(e).UserData.Get<std::string>();
    });
    Host<EntityComponent>().AddEntityGroup<Van>();
    const Ref<Van> van = Host<EntityComponent>().AddEntityAndShow<Van>("van", Spawn("position: [1, 0, 0]"));

    // The entity takes precedence over the given position (9, 9, 9), so the voice starts at the
    // van.
    Sound().PlaySound(Tone(), "BGM", nullptr, PlaySoundInfo::Create(van->Entity(), {9, 9, 9}, "horn"));
    EXPECT_EQ(Voice().Node().Position(), Vec3(1, 0, 0));
    van->Node().SetPosition({2, 0, 0});
    Frames();
    EXPECT_EQ(announced, "horn");

    Host<EntityComponent>().HideEntity(*van);
    // The van is hidden by now, so the voice stays at its last place, x 2.
    van->Node().SetPosition({3, 0, 0});
    Frames();
    EXPECT_EQ(Voice().Node().Position(), Vec3(2, 0, 0));
}

TEST_F(SoundTest, SceneGroupsAreRoutedToTheClosestMixerGroup) {
    // The first EFF voice takes the mixer group of that name, and the second takes the group "1"
    // below it. BGM has no group of its own and falls back to Master. The repeated EFF is refused
    // with a warning, which leaves two sound groups.
    RestartWith("AudioMixer: Mixer, SoundGroups: [{Name: EFF, AgentHelperCount: 2}, {Name: BGM}, {Name: EFF}]", R"(
        {name: Mixer, components: {AudioMixer: {}}, children: [
          {name: Master, components: {AudioMixerGroup: {}}, children: [
            {name: EFF, components: {AudioMixerGroup: {}}, children: [
              {name: "1", components: {AudioMixerGroup: {}}}]}]}]})");
    EXPECT_EQ(Voice("EFF", 0).AudioMixerGroup()->Node().Name, "EFF");
    EXPECT_EQ(Voice("EFF", 1).AudioMixerGroup()->Node().Name, "1");
    EXPECT_EQ(Voice("BGM").AudioMixerGroup()->Node().Name, "Master");
    EXPECT_EQ(support::TimesLogged("Add sound group 'EFF' failure."), 1);
    EXPECT_EQ(Sound().Node().Find("Sound Instances")->ChildCount(), 2);
}

TEST_F(SoundTest, AGroupWhoseVoicesCannotBeMadeIsReported) {
    const support::ExpectedErrors expected{"Can not create sound agent helper."};
    RestartWith("SoundAgentHelperTypeName: Nothing");
    // A group without voices is refused, besides the error expected above.
    EXPECT_FALSE(Sound().AddSoundGroup("EFF", 1));
}

TEST_F(SoundTest, ItsListenerGivesWayToOneThatASceneBrings) {
    const Ref<AudioListener> own = Sound().Node().GetComponent<AudioListener>();
    SceneObject& other = Spawn("components: {AudioListener: {}}");
    // The component looks for other listeners when a scene is loaded or unloaded, so the test has
    // to announce both.
    m_Engine.SceneLoaded("other");
    EXPECT_FALSE(own->IsEnabled());
    other.Destroy();
    // Lets the destruction take effect, or the other listener could still be found when the
    // unloading is announced.
    Frames();
    m_Engine.SceneUnloaded("other");
    EXPECT_TRUE(own->IsEnabled());
}

}  // namespace
}  // namespace tarnikhost
