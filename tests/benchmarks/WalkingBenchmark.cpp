// Walking on a busy 60 x 60 floor. The budgets: 1 ms for a path across it, 50 microseconds for a frame of its crowd,
// 50 microseconds for a trial push past a station's corner, which the guide makes as the player walks.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/EngineTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr float FrameSeconds = 1.f / 60;
constexpr TagPenalties CustomerPenalties{0, 30000, 30000, 0};

// Four halls with their doorways at alternate ends, three tagged lanes, and 30 stations with five triggers each.
constexpr const char* Floor = R"(
components: {NavFloor: {Size: [60, 60]}}
children:
  - {position: [-3, 1, -15], components: {BoxCollider: {Size: [54, 2, 0.5]}}}
  - {position: [3, 1, 0], components: {BoxCollider: {Size: [54, 2, 0.5]}}}
  - {position: [-3, 1, 15], components: {BoxCollider: {Size: [54, 2, 0.5]}}}
  - position: [-16, 0, -7]
    components: {NavTagArea: {Tag: $n, Size: [1.5, 1, 10]}}
    repeat: {count: 3, step: [14, 0, 14]}
  - {use: row, position: [-25, 0, -23], repeat: {count: 5, step: [1, 0, 11.9]}}
)";
constexpr const char* Row = "children: [{use: station, repeat: {count: 6, step: [9, 0, 0]}}]";
constexpr const char* Station = R"(
components:
  BoxCollider: {Size: [2, 2, 1.5]}
  PenaltyArea: {Penalty: 5000, Points: [[1.8, 0, 1.5], [1.8, 0, -1.5], [-1.8, 0, -1.5], [-1.8, 0, 1.5]]}
children:
  - position: [-3, 0, -2]
    components: {BoxCollider: {Size: [1.2, 2, 1.2], IsTrigger: true}}
    repeat: {count: 5, step: [1.5, 0, 0]}
)";

struct BusyFloor {
    BusyFloor() {
        RegisterEngineTypes();
        Run.Content().AddFile("scenes/floor.yaml", Floor);
        Run.Content().AddFile("row.yaml", Row);
        Run.Content().AddFile("station.yaml", Station);
        Run.Content().AddFile("walker.yaml", "components: {CapsuleCollider: {}, PathAgent: {}}");
        Run.LoadScene("floor");
        Paths.ScanNow();
    }

    Engine Run;
    Navigation& Paths = Run.SystemOf<Navigation>();
};

// Goes from one random spot to the next, and asks for its way in every frame as the game's characters do.
class Wanderer : public Component, public TriggerListener {
public:
    void Begin(unsigned seed) {
        m_Dice.seed(seed);
        m_Agent = Node().GetComponent<PathAgent>();
        m_Agent->Teleport(m_Target = RandomSpot());
        Node().GetComponent<PathRequester>()->TagPenalties = CustomerPenalties;
    }

    void OnTriggerStay(Collider& trigger) override { benchmark::DoNotOptimize(&trigger); }

private:
    void OnFrame() override {
        m_Agent->SetDestination(SystemOf<Navigation>().NearestWalkable(m_Target));
        if (m_Agent->ReachedDestination()) m_Target = RandomSpot();
    }

    Vec3 RandomSpot() {
        std::uniform_real_distribution<float> across(-30, 30);
        return {across(m_Dice), 0, across(m_Dice)};
    }

    std::minstd_rand m_Dice;
    Ref<PathAgent> m_Agent;
    Vec3 m_Target{0};
};

void CrossFloorPath(benchmark::State& state) {
    BusyFloor floor;
    const Vec3 goal = floor.Paths.NearestWalkable({-29, 0, 29});
    std::vector<Vec3> corners;
    for (auto _ : state) floor.Paths.FindPath({-29, 0, -29}, goal, CustomerPenalties, corners);
    if (corners.back() != goal) state.SkipWithError("The path does not reach the far corner.");
}
BENCHMARK(CrossFloorPath)->Unit(benchmark::kMicrosecond);

// Four units of walking, from before a station's end, whose corner stands in the straight line, to past it.
void TrialPushPastAStationCorner(benchmark::State& state) {
    BusyFloor floor;
    floor.Run.Content().AddFile("cook.yaml", "components: {CharacterController: {}}");
    SceneObject& cook = Instantiate(floor.Run.Content().Prototype("cook"));
    cook.SetPosition({-26.3f, 0, -26});
    CharacterController& body = *cook.GetComponent<CharacterController>();
    const Vec3 goal(-26.3f, 0, -20);
    Vec3 reached{0};
    for (auto _ : state) benchmark::DoNotOptimize(reached = body.WalkToward(goal, 4, 0.25f));
    if (reached.z < -23) state.SkipWithError("The push does not get past the station.");
}
BENCHMARK(TrialPushPastAStationCorner)->Unit(benchmark::kMicrosecond);

void SixtyWalkersAmongTriggers(benchmark::State& state) {
    BusyFloor floor;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        Instantiate(floor.Run.Content().Prototype("walker")).AddComponent<Wanderer>().Begin(seed * 7919);
    }
    for (auto _ : state) floor.Run.RunFrame(FrameSeconds);
}
// Ten minutes of play, searches included.
BENCHMARK(SixtyWalkersAmongTriggers)->Unit(benchmark::kMicrosecond)->Iterations(36'000);

}  // namespace
}  // namespace engine
