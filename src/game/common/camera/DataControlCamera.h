// The camera's director. It follows the player, and serves requests to look elsewhere one after another; the player
// stands still until it is back.
#pragma once

#include <deque>

#include "game/common/camera/ObserveData.h"
#include "tarnik/data/Data.h"

namespace engine {
class FollowRig;
}

namespace game {

class DataControlCamera : public Data {
public:
    enum class FollowType { ControlState, TransitionalControlState, ObserveState };

    FollowType State = FollowType::ControlState;
    Ref<Camera> mainCamera;

    bool CanMove() const { return State == FollowType::ControlState; }
    // Jumps to the player.
    void SetClientControl(SceneObject& clientControl);
    void AddObserveData(IObserveInterface* data);

    void Init() override;
    void Load() override;
    void Shutdown() override {}
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    bool TakeRequest();
    void FollowPlayer(float elapseSeconds);
    void GlideBack(float elapseSeconds, float realElapseSeconds);
    void Observe(float elapseSeconds, float realElapseSeconds);
    void EndRequest();
    void EaseLens(float size, const Vec3& angles, float elapseSeconds);

    Ref<FollowRig> Cinema;
    float initOrthographicSize = 0;
    Vec3 initAngle{0};
    Ref<SceneObject> followNode;
    Ref<SceneObject> controlNode;
    std::deque<IObserveInterface*> observeList;
    IObserveInterface* currentObserveData = nullptr;
    bool isArrivePos = false;
    bool m_LandedOnTarget = false;
};

}  // namespace game
