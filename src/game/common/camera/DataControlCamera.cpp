#include "game/common/camera/DataControlCamera.h"

#include "tarnikhost/touch/TouchScreenComponent.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FollowRig.h"
#include "engine/scene/Scene.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/host/Log.h"

namespace game {
namespace {

// Per second. The lens moves in game time and the point of view in real time.
constexpr float orthographicSpeed = 10;
constexpr float angleSpeed = 360;
constexpr float transitionalMoveSpeed = 50;
constexpr float observeMoveSpeed = 50;
constexpr float ArrivalDistance = 0.1f;
// Of the lean, in real seconds: how long it is asked before the view leans, how long unasked before it goes back, and
// how soft it is, most of the way in or out in this time and settled in about half a second.
constexpr float LeanDwell = 0.5f;
// While he walks, how long it is asked before the view leans: a goal that stays under a button this long as he walks
// is not one that the view carries past.
constexpr float WalkingLeanDwell = 1.2f;
constexpr float LeanLinger = 0.4f;
constexpr float LeanSoftness = 0.16f;

}  // namespace

void DataControlCamera::Init() {
    Cinema = Engine::Current().Scene().FindComponent<FollowRig>();
    initOrthographicSize = Cinema->OrthographicSize;
    initAngle = Cinema->Node().EulerAngles();
}

void DataControlCamera::Load() {
    IsLoaded = true;
    Cinema->Target = followNode = &SceneObject::Create("Follow");
    mainCamera = Camera::Main();
}

void DataControlCamera::SetClientControl(SceneObject& clientControl) {
    controlNode = &clientControl;
    followNode->SetPosition(clientControl.Position());
    DropLean(false);
}

Vec3 DataControlCamera::ShownLean() const {
    return Cinema ? Cinema->ShownLean() : Vec3(0);
}

void DataControlCamera::AddObserveData(IObserveInterface* data) {
    if (Lauch::App->CancelGuide) return ReferencePool::Release(data);
    observeList.push_back(data);
}

void DataControlCamera::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    switch (State) {
        case FollowType::ControlState: return FollowPlayer(elapseSeconds, realElapseSeconds);
        case FollowType::TransitionalControlState: return GlideBack(elapseSeconds, realElapseSeconds);
        case FollowType::ObserveState: return Observe(elapseSeconds, realElapseSeconds);
    }
}

bool DataControlCamera::TakeRequest() {
    if (observeList.empty()) return false;
    currentObserveData = observeList.front();
    observeList.pop_front();
    isArrivePos = m_LandedOnTarget = false;
    State = FollowType::ObserveState;
    return true;
}

void DataControlCamera::FollowPlayer(float elapseSeconds, float realElapseSeconds) {
    if (!controlNode) return;
    EaseLens(initOrthographicSize, initAngle, elapseSeconds);
    followNode->SetPosition(controlNode->Position());
    if (TakeRequest()) return DropLean(true);
    EaseLean(realElapseSeconds);
}

void DataControlCamera::EaseLean(float realElapseSeconds) {
    const std::optional<Vec3> asked = std::exchange(m_AskedLean, std::nullopt);
    // A lean that changed with every step would seem to be the view falling behind the player: while he walks, the
    // view leans only once a goal has stayed under the HUD for a while, and then holds that lean until he stands, when
    // the wait for a change begins.
    const bool isSteered = Lauch::TouchScreen && Lauch::TouchScreen->ClientControlData &&
                           Lauch::TouchScreen->ClientControlData->PlayerInput != Vec2(0);
    // The wait counts the time he walked too: a goal that lay under a button as he came to a stop is brought out as he
    // stops, not a moment after, when he has already looked for it.
    m_LeanAskedFor = asked ? m_LeanAskedFor + realElapseSeconds : 0;
    m_LeanUnaskedFor = asked ? 0 : m_LeanUnaskedFor + realElapseSeconds;
    if (asked && !isSteered && m_LeanAskedFor >= LeanDwell) m_WantedLean = *asked;
    if (asked && isSteered && m_WantedLean == Vec3(0) && m_LeanAskedFor >= WalkingLeanDwell) m_WantedLean = *asked;
    if (m_LeanUnaskedFor >= LeanLinger) m_WantedLean = Vec3(0);
    Cinema->Lean = SmoothTowards(Cinema->Lean, m_WantedLean, m_LeanSpeed, LeanSoftness, realElapseSeconds);
}

void DataControlCamera::DropLean(bool isKeptInView) {
    if (isKeptInView) followNode->SetPosition(followNode->Position() + Cinema->Lean);
    Cinema->Lean = m_WantedLean = m_LeanSpeed = Vec3(0);
    m_AskedLean.reset();
    m_LeanAskedFor = m_LeanUnaskedFor = 0;
}

void DataControlCamera::GlideBack(float elapseSeconds, float realElapseSeconds) {
    if (TakeRequest()) return;
    EaseLens(initOrthographicSize, initAngle, elapseSeconds);
    const Vec3 player = controlNode->Position();
    followNode->SetPosition(MoveTowards(followNode->Position(), player, transitionalMoveSpeed * realElapseSeconds));
    if (Coincide(followNode->Position(), player)) State = FollowType::ControlState;
}

void DataControlCamera::Observe(float elapseSeconds, float realElapseSeconds) {
    if (!currentObserveData) {
        State = FollowType::TransitionalControlState;
        return Log::Error("currentObserveData is null.");
    }
    IObserveInterface& request = *currentObserveData;
    const std::optional<Vec3> target = request.GetFollowPos();
    if (!target) return EndRequest();

    // In long frames a walker is never near enough before the step, so having caught up with it counts too.
    const Vec3 before = followNode->Position();
    const bool hasArrived = m_LandedOnTarget || glm::distance(before, *target) < ArrivalDistance;
    const Vec3 after = MoveTowards(before, *target, observeMoveSpeed * realElapseSeconds);
    m_LandedOnTarget = after == *target;
    followNode->SetPosition(after);
    EaseLens(request.GetOrthograpSize().value_or(initOrthographicSize), request.GetCameraAngle().value_or(initAngle),
             elapseSeconds);

    if (!hasArrived) return;
    if (!std::exchange(isArrivePos, true)) request.StartObserve();
    if (request.CanFinish()) EndRequest();
}

void DataControlCamera::EndRequest() {
    ReferencePool::ReleaseIfHeld(currentObserveData);
    State = FollowType::TransitionalControlState;
}

void DataControlCamera::EaseLens(float size, const Vec3& angles, float elapseSeconds) {
    Cinema->OrthographicSize = MoveTowards(Cinema->OrthographicSize, size, orthographicSpeed * elapseSeconds);
    SceneObject& rig = Cinema->Node();
    rig.SetEulerAngles(MoveTowards(rig.EulerAngles(), angles, angleSpeed * elapseSeconds));
}

}  // namespace game
