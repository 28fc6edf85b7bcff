/*
 * Exercises the life of scene objects: the order of component hooks, delayed destruction, errors
 * in hooks, reparenting, and routines that wait across frames. Witness components append each hook
 * they receive, except the frame hook, to one shared list, and the tests step frames and compare
 * what has gathered there. The routine tests count steps through a pointer instead.
 */
#include "engine/scene/Scene.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "support/Log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Shared by all witnesses, so it shows the order of hooks across objects and not just within one.
std::vector<std::string> g_Calls;

// The two callbacks are optional and let a test act from inside a hook, where the timing of
// destruction and errors matters.
struct Witness : Component {
    std::function<void()> EachFrame, WhenDestroyed;

    void Note(const std::string& hook) { g_Calls.push_back(Node().Name + '.' + hook); }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("on"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("off"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override {
        Note("destroy");
        if (WhenDestroyed) WhenDestroyed();
    }
    void OnFrame() override {
        if (EachFrame) EachFrame();
    }
};

class SceneTest : public support::EngineTest {
protected:
    SceneTest() { Types::Register<Witness>(); }

    // Empties the list as it returns it, so each expectation sees only the hooks since the
    // previous one.
    static std::vector<std::string> Calls() { return std::exchange(g_Calls, {}); }
    // Hooks that run during the shutdown still write to the list, so it is cleared afterwards and
    // the next test starts with none.
    void TearDown() override {
        m_Engine.Shutdown();
        g_Calls.clear();
    }

    static Witness& NewWitness(const char* name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent).AddComponent<Witness>();
    }
};

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

// An inactive object gets no hooks until it is activated, while a disabled component on an active
// one wakes but is neither enabled nor started. Starts wait for a frame, so b, activated before
// it, wakes ahead of a's start.
TEST_F(SceneTest, HooksFollowActivationAndEveryWakePrecedesTheStarts) {
    Define("scenes/one", R"(
children:
  - {name: a, components: {Witness: }}
  - {name: b, active: false, components: {Witness: }}
  - {name: c, components: {Witness: {Enabled: false}}})");
    SceneObject& root = m_Engine.LoadScene("one");
    EXPECT_THAT(Calls(), ElementsAre("a.wake", "a.on", "c.wake"));

    root.Find("b")->SetActive(true);
    Frames(2);
    EXPECT_THAT(Calls(), ElementsAre("b.wake", "b.on", "a.start", "b.start"));

    // Being switched off and on repeats the enable hooks but not wake or start.
    root.SetActive(false);
    root.SetActive(true);
    Frames();
    EXPECT_THAT(Calls(), ElementsAre("a.off", "b.off", "a.on", "b.on"));

    // The reload destroys the root, so from here on it may be reached only through the Ref, which
    // turns empty, or looked up anew.
    const Ref<SceneObject> old = &root;
    m_Engine.RequestReload();
    Frames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(m_Engine.Scene().Find("a"));
}

// The second object is condemned only while the first is being destroyed, yet both are gone after
// one frame. The first one's node must stay readable until the second's hook has run.
TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndForEveryHook) {
    const Ref first = &NewWitness("first");
    const Ref second = &NewWitness("second");
    first->EachFrame = [&] {
        first->Node().Destroy();
        EXPECT_TRUE(first);
    };
    first->WhenDestroyed = [&] { second->Node().Destroy(); };
    second->WhenDestroyed = [&] { EXPECT_EQ(first->Node().Name, "first"); };
    Frames();
    EXPECT_FALSE(first || second);
    EXPECT_THAT(Calls(), testing::Contains("second.destroy"));
}

// The throwing witness comes first, so the count of 3 shows that its error costs the next one no
// frame.
TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    support::ExpectedErrors errors{"Witness.OnFrame on 'clumsy': dropped it"};
    int frames = 0;
    NewWitness("clumsy").EachFrame = [] { throw Error("dropped it"); };
    NewWitness("next").EachFrame = [&] { ++frames; };
    Frames(3);
    EXPECT_EQ(frames, 3);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndMakesTheChildLast) {
    SceneObject& table = Spawn("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: leg}]}");
    SceneObject& plate = Spawn("{position: [3, 0, 0], rotation: [10, 215, -20]}");
    const Vec3 forward = plate.Forward();
    plate.SetParent(&table);
    // The plate lies 2 units along x from the table; undoing the table's quarter turn makes that 2
    // along z, and its scale of 2 halves it to 1.
    EXPECT_THAT(plate.LocalPosition(), IsNear(Vec3(0, 0, 1)));
    EXPECT_THAT(plate.Forward(), IsNear(forward));
    EXPECT_THAT(plate.WorldScale(), IsNear(Vec3(1)));
    EXPECT_THAT(plate.EulerAngles(), IsNear(Vec3(10, 215, 340)));

    // Angles that were set are returned as given, even 400, whereas those after the reparenting
    // came from the rotation and show -20 as 340.
    plate.SetEulerAngles({-41.6f, 400, 0});
    EXPECT_EQ(plate.EulerAngles(), Vec3(-41.6f, 400, 0));
    table.SetPosition({1, 5, 0});
    EXPECT_THAT(plate.Position(), IsNear(Vec3(3, 5, 0)));

    // Setting the same parent again still moves the leg to the end, which leaves the plate first.
    table.Find("leg")->SetParent(&table);
    EXPECT_EQ(plate.SiblingIndex(), 0);
    EXPECT_THROW(table.SetParent(&plate), Error);
}

// Counts before it waits, so the first step is taken as soon as the routine begins.
Routine Count(int* steps, int howMany) {
    for (int i = 0; i < howMany; ++i) {
        ++*steps;
        co_await NextFrame{};
    }
}

Routine Cook(int* steps) {
    co_await Count(steps, 2);
    co_await Seconds{1};
    *steps = 10;
    co_await EndOfFrame{};
    *steps = 20;
}

TEST_F(SceneTest, RoutinesBeginAtOnceNestAndWaitInGameTime) {
    int steps = 0;
    Witness& cook = NewWitness("cook");
    const RoutineId id = cook.StartRoutine(Cook(&steps));
    EXPECT_EQ(steps, 1);
    // At half speed the one-second wait takes about two seconds of Play, so 1.9 seconds are not
    // enough and the next 0.2 are.
    Time::SetScale(0.5f);
    Play(1.9s);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(PlayUntil([&] { return steps != 2; }, 0.2s));
    // The value 10 is never seen between frames, because EndOfFrame resumes the routine within the
    // frame that set it.
    EXPECT_EQ(steps, 20);
    EXPECT_FALSE(cook.IsRunning(id));
}

// The object is active again before the first wait, but the deactivation has already ended the
// routine: Count takes one step and is not resumed.
Routine Blink(Component* self, int* steps) {
    self->Node().SetActive(false);
    self->Node().SetActive(true);
    co_await Count(steps, 5);
}

Routine Fumble() {
    co_await NextFrame{};
    throw Error("fumbled");
}

// The error passes from the awaited routine into this one, so the assignment is never reached.
Routine AfterFumble(int* steps) {
    co_await Fumble();
    *steps = -1;
}

TEST_F(SceneTest, RoutinesEndWithDeactivationOrAFault) {
    support::ExpectedErrors errors{"fumbled"};
    int steps = 0;
    Witness& cook = NewWitness("cook");
    cook.StartRoutine(Blink(&cook, &steps));
    cook.StartRoutine(AfterFumble(&steps));
    Frames(4);
    EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace engine
