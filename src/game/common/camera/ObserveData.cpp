/*
 * Requests come from a pool, are filled by a `Create` function, and are then asked where the
 * camera should look, how large the picture is and at what angle. The position is the followed
 * object's plus a lead that the derived type chooses; the end comes from the sender's test or from
 * a clock. `Clear` drops the references and functions a request holds, but not plain values such
 * as its size and angle.
 */
#include "game/common/camera/ObserveData.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/common/camera/DataControlCamera.h"
#include "game/shell/Lauch.h"

namespace game {
namespace {

// Signed distances along the camera's flattened view. With a camera that looks down, a positive
// lead puts the middle of the picture beyond the object, which then appears low; a negative one
// puts it on the near side, so the object appears high.
constexpr float DirectorLead = 3;
constexpr float ModuleLevelLead = -7;

}  // namespace

std::optional<Vec3> NodeObserveData::GetFollowPos() {
    return Follow ? std::optional(Follow->Position() + Lead()) : std::nullopt;
}

std::optional<float> NodeObserveData::GetOrthograpSize() const {
    return ChangeOrthograpSize > 0 ? std::optional(ChangeOrthograpSize) : std::nullopt;
}

std::optional<Vec3> NodeObserveData::GetCameraAngle() const {
    // An angle of zero cannot be asked for, as it reads as no change.
    return Coincide(ChangeAngle, Vec3(0)) ? std::nullopt : std::optional(ChangeAngle);
}

void NodeObserveData::Clear() {
    Follow = nullptr;
}

void DialogObserveData::Begin(SceneObject& follow, std::function<bool()> finishTest) {
    Follow = &follow;
    canFinish = std::move(finishTest);
    camera = Camera::Main();
}

// There is no main camera while a form has switched it off.
Vec3 DialogObserveData::FlatForward() {
    if (!camera) camera = Lauch::Cinema->mainCamera;
    // The result is level but not normalised, so a steeper camera leads less: pitched 60 degrees
    // down, its flat length is 0.5 and a lead of 3 shifts by 1.5.
    return camera->Node().Forward() * Vec3(1, 0, 1);
}

void DialogObserveData::Clear() {
    NodeObserveData::Clear();
    canFinish = nullptr;
    camera = nullptr;
}

DirectorObserveData* DirectorObserveData::Create(SceneObject& follow, std::function<bool()> canFinish,
                                                 float changeOrthograpSize, const Vec3& angle) {
    auto* request = ReferencePool::Acquire<DirectorObserveData>();
    request->Begin(follow, std::move(canFinish));
    request->ChangeOrthograpSize = changeOrthograpSize;
    request->ChangeAngle = angle;
    return request;
}

Vec3 DirectorObserveData::Lead() {
    return DirectorLead * FlatForward();
}

ModuleLevelObserveData* ModuleLevelObserveData::Create(SceneObject& follow, std::function<bool()> canFinish,
                                                       const Vec3& offset) {
    auto* request = ReferencePool::Acquire<ModuleLevelObserveData>();
    request->Begin(follow, std::move(canFinish));
    request->Offset = offset;
    return request;
}

Vec3 ModuleLevelObserveData::Lead() {
    return ModuleLevelLead * FlatForward() + Offset;
}

ObserveTimeData* ObserveTimeData::Create(SceneObject& follow, float duration, float changeOrthograpSize,
                                         const Vec3& angle, std::function<void()> observeAction) {
    auto* request = ReferencePool::Acquire<ObserveTimeData>();
    request->Follow = &follow;
    request->ChangeOrthograpSize = changeOrthograpSize;
    request->ChangeAngle = angle;
    request->timeKeepData = TimeKeepData::Create(duration, false);
    request->observeAction = std::move(observeAction);
    return request;
}

void ObserveTimeData::StartObserve() {
    if (observeAction) observeAction();
}

bool ObserveTimeData::CanFinish() {
    if (!timeKeepData) return true;
    // The first call starts the clock, so the camera's journey is not counted in the duration.
    if (timeKeepData->Type == TimeKeepData::TimeType::Init) timeKeepData->StartClock();
    return timeKeepData->Progress() == 1;
}

void ObserveTimeData::Clear() {
    NodeObserveData::Clear();
    observeAction = nullptr;
    // The request holds its clock, so it has to give that back along with itself.
    ReferencePool::ReleaseIfHeld(timeKeepData);
}

}  // namespace game
