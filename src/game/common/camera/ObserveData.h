// Requests for the camera to look at something for a while. The director owns one from when it is queued.
#pragma once

#include <functional>
#include <optional>

#include "engine/Math.h"
#include "game/common/TimeKeepData.h"

namespace engine {
class Camera;
}

namespace game {

class IObserveInterface : public IReference {
public:
    // Asked every frame. Nothing, once the target is gone, ends the request.
    virtual std::optional<Vec3> GetFollowPos() = 0;
    // Nothing means as during play.
    virtual std::optional<float> GetOrthograpSize() const { return std::nullopt; }
    virtual std::optional<Vec3> GetCameraAngle() const { return std::nullopt; }
    // Both are called only once the camera has arrived.
    virtual void StartObserve() {}
    virtual bool CanFinish() = 0;
};

// A request that follows an object. A size of 0 and angles of 0 leave the camera's own.
class NodeObserveData : public IObserveInterface {
public:
    Ref<SceneObject> Follow;
    float ChangeOrthograpSize = 0;
    Vec3 ChangeAngle{0};

    std::optional<Vec3> GetFollowPos() final;
    std::optional<float> GetOrthograpSize() const final;
    std::optional<Vec3> GetCameraAngle() const final;
    void Clear() override;

protected:
    // From the object to the middle of the picture.
    virtual Vec3 Lead() { return Vec3(0); }
};

// Lasts until its sender says so, and leads the object along the camera's line of sight.
class DialogObserveData : public NodeObserveData {
public:
    bool CanFinish() override { return canFinish(); }
    void Clear() override;

protected:
    void Begin(SceneObject& follow, std::function<bool()> finishTest);
    Vec3 FlatForward();

private:
    std::function<bool()> canFinish;
    Ref<Camera> camera;
};

// For a dialog with somebody.
class DirectorObserveData : public DialogObserveData {
public:
    static DirectorObserveData* Create(SceneObject& follow, std::function<bool()> canFinish, float changeOrthograpSize,
                                       const Vec3& angle);

private:
    Vec3 Lead() override;
};

// Keeps its object in view above a form.
class ModuleLevelObserveData : public DialogObserveData {
public:
    static ModuleLevelObserveData* Create(SceneObject& follow, std::function<bool()> canFinish,
                                          const Vec3& offset = Vec3(0));

    Vec3 Offset{0};

private:
    Vec3 Lead() override;
};

// Lasts a given time from the camera's arrival.
class ObserveTimeData : public NodeObserveData {
public:
    static ObserveTimeData* Create(SceneObject& follow, float duration, float changeOrthograpSize = 0,
                                   const Vec3& angle = Vec3(0), std::function<void()> observeAction = {});

    float DelayTime = 0;

    void StartObserve() override;
    bool CanFinish() override;
    void Clear() override;

private:
    Ref<TimeKeepData> timeKeepData;
    std::function<void()> observeAction;
};

}  // namespace game
