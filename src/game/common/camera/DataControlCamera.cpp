#include "game/common/camera/DataControlCamera.h"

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
}

void DataControlCamera::AddObserveData(IObserveInterface* data) {
    if (Lauch::App->CancelGuide) return ReferencePool::Release(data);
    observeList.push_back(data);
}

void DataControlCamera::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    switch (State) {
        case FollowType::ControlState: return FollowPlayer(elapseSeconds);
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

void DataControlCamera::FollowPlayer(float elapseSeconds) {
    if (!controlNode) return;
    TakeRequest();
    EaseLens(initOrthographicSize, initAngle, elapseSeconds);
    followNode->SetPosition(controlNode->Position());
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
