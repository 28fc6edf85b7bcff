/*
 * Drives animators, clip players and particle effects through whole frames and checks the states,
 * events, poses and particle counts that come out. The fixture defines one set of clips and one
 * controller in YAML, and tests spawn a figure whose Leg child those clips move. Frames advance
 * states and raise events, but a pose reaches the Leg only through Draw, so pose checks have to
 * call it first.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleEffect.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Both kinds of callback go into one list, so a test can check how state changes and clip events
// interleave.
struct Watcher : Component, ClipEventListener, AnimatorStateListener {
    std::vector<std::string> Heard;

    void OnClipEvent(const std::string& argument) override { Heard.push_back(argument); }
    void OnStateEnter(Animator&, const std::string& tag) override { Heard.push_back("+" + tag); }
    void OnStateExit(Animator&, const std::string& tag) override { Heard.push_back("-" + tag); }
};

class Animation : public support::EngineTest {
protected:
    Animation() : EngineTest({"content"}) {
        // An eighth of a second is exact in binary, so frame times add up without rounding: the
        // 0.25 blend takes two frames and the 0.5 second dance four.
        m_FrameSeconds = 0.125f;
        // Keys and event times are fractions of the clip, so 1 in dance means its end, at 0.5
        // seconds.
        Define("clips", R"(
            walk: {length: 1, loop: true, tracks: {Leg: {position: [0, 2, 0]}}}
            dance: {length: 0.5, ease: Linear, tracks: {Leg: {scale: {0: 1, 1: 3}}}, events: {0: Go, 1: End}})");
        // A state plays the clip of its own name unless it gives another, and "clip: ~" leaves
        // idle with none. The except list keeps Speed from cutting a dance short.
        Define("dancer", R"(
            clips: [clips]
            parameters: {Speed: float, Dance: trigger}
            blend: 0.25
            any: [{to: dance, when: Dance}, {to: walk, when: Speed > 0.1, except: [dance]}]
            states: {idle: {clip: ~}, walk: {}, dance: {tag: hat, next: [{to: idle, after: 1}]}})");
    }

    SceneObject& Figure(const std::string& component) {
        return Spawn("{components: {" + component + "}, children: [{name: Leg, position: [0, 1, 0]}]}");
    }
    void Draw() { SystemOf<AnimationSystem>().SamplePoses(); }
};

TEST_F(Animation, BlendsFromTheRestPoseAndOnlyForAPicture) {
    SceneObject& figure = Figure("Animator: {Controller: dancer}");
    Animator& animator = *figure.GetComponent<Animator>();
    animator.SetFloat("Speed", 1);
    Frames();
    EXPECT_EQ(animator.CurrentStateName(), "idle");
    EXPECT_EQ(animator.NextStateName(), "walk");
    // The frame has begun the blend, yet the Leg stays at its rest height until poses are sampled.
    EXPECT_EQ(figure.Child(0).LocalPosition().y, 1);
    Draw();
    EXPECT_EQ(figure.Child(0).LocalPosition().y, 2);
    Frames(3);
    EXPECT_FALSE(animator.IsInTransition());

    // Switching the figure off and on starts the controller over, parameters included: had Speed
    // stayed at 1, the next frame would blend towards walk again and lift the Leg off 1.
    figure.SetActive(false);
    figure.SetActive(true);
    Frames();
    Draw();
    EXPECT_EQ(animator.CurrentStateName(), "idle");
    EXPECT_EQ(figure.Child(0).LocalPosition().y, 1);
}

TEST_F(Animation, TriggerPlaysItsStateOnceAndThrough) {
    SceneObject& figure = Figure("Animator: {Controller: dancer}");
    const Watcher& watcher = figure.AddComponent<Watcher>();
    figure.GetComponent<Animator>()->SetFloat("Speed", 1);
    // Both conditions hold at once, and dance wins as the first rule. The trigger is spent on
    // entering, so the dance is heard once; it then leaves for idle, from where Speed leads to
    // walk.
    figure.GetComponent<Animator>()->SetTrigger("Dance");
    Play(3s);
    EXPECT_THAT(watcher.Heard, ElementsAre("+hat", "Go", "End", "-hat"));
    EXPECT_EQ(figure.GetComponent<Animator>()->StateName(), "walk");
}

TEST_F(Animation, ClipPlayerRaisesEveryEventOfALongFrameAndHoldsItsLastPose) {
    SceneObject& figure = Figure("ClipPlayer: {Clips: clips, Clip: dance, Speed: 10}");
    const Watcher& watcher = figure.AddComponent<Watcher>();
    // At speed 10 one frame covers 1.25 seconds of a 0.5 second clip, so both events fall within
    // the first; the two further frames must not repeat them.
    Frames(3);
    Draw();
    EXPECT_THAT(watcher.Heard, ElementsAre("Go", "End"));
    EXPECT_FALSE(figure.GetComponent<ClipPlayer>()->IsPlaying());
    EXPECT_EQ(figure.Child(0).LocalScale(), Vec3(3));
}

TEST_F(Animation, MistakesInContentAreReported) {
    // In turn: a state with no clip of its name, a transition to a state that does not exist, a
    // condition on an undeclared parameter, and an event beyond the end of its clip.
    for (const std::string controller : {"{states: {run: {}}}", "{states: {a: {clip: ~, next: [{to: b}]}}}",
                                         "{states: {a: {clip: ~, next: [{to: a, when: Tired}]}}}",
                                         "{clips: {a: {length: 1, events: {2: Late}}}, states: {a: {}}}"}) {
        EXPECT_THROW(Figure("Animator: {Controller: " + controller + "}"), ContentError) << controller;
    }
}

TEST_F(Animation, GuestsWalkOffFromEveryPose) {
    for (const char* pose :
         {"IsTake", "IsOrder", "IsAngry", "IsSit", "IsEat", "IsSleep", "IsCallPhone", "IsStomachache"}) {
        Animator& guest = *Figure("Animator: {Controller: animations/guest}").GetComponent<Animator>();
        // The pose flag stays set while Speed rises, so walking has to win over it.
        guest.SetBool(pose, true);
        Frames();
        guest.SetFloat("Speed", 1);
        Frames();
        EXPECT_TRUE(guest.StateName().ends_with("walk")) << pose;
    }
}

TEST_F(Animation, EffectStopsWithTheLastParticleBelowIt) {
    ParticleEffect& effect = *Spawn(R"(
        components: {ParticleEffect: {Burst: 5, Lifetime: 0.5}}
        children: [{components: {ParticleEffect: {Rate: 4, Loop: true, Lifetime: 1}}}])")
                                  .GetComponent<ParticleEffect>();
    const auto particles = [] {
        std::vector<Particle> all;
        SystemOf<AnimationSystem>().CollectParticles(all);
        return all.size();
    };
    EXPECT_EQ(particles(), 5u);
    Play(5s);
    // The burst is long gone; a rate of 4 a second with a lifetime of 1 second keeps four alive.
    EXPECT_EQ(particles(), 4u);
    // Stopping the parent ends the child's looping emission too, but its living particles play
    // out: some remain after 0.5 seconds, none after 1.1.
    effect.Stop();
    Play(500ms);
    EXPECT_FALSE(effect.IsStopped());
    Play(600ms);
    EXPECT_TRUE(effect.IsStopped());
}

}  // namespace
}  // namespace engine
