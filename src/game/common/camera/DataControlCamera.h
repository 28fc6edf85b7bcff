// The camera's director. It follows the player, and serves requests to look elsewhere one after another; the player
// stands still until it is back.
#pragma once

#include <deque>
#include <optional>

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
    // While it follows the player, the view may lean aside by so much of the world, so that what he is led to is not
    // left under the HUD. Asked in every frame while it is needed, the lean eases in once it has been asked for a
    // moment, so a goal that the view only carries past moves nothing, and eases back a moment after the asking has
    // stopped; while the player walks, only once it has been asked for a while, and then it holds. It never outlasts
    // the following: a jump to the player drops it, and a glide sets off from where the view leans.
    void AskLean(const Vec3& lean) { m_AskedLean = lean; }
    // How far the view leaned when it was last placed, to judge what the view would be without it.
    Vec3 ShownLean() const;
    void AddObserveData(IObserveInterface* data);

    void Init() override;
    void Load() override;
    void Shutdown() override {}
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    bool TakeRequest();
    void FollowPlayer(float elapseSeconds, float realElapseSeconds);
    void EaseLean(float realElapseSeconds);
    // Folds the lean into the point of view, where the director takes over from.
    void DropLean(bool isKeptInView);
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
    std::optional<Vec3> m_AskedLean;
    Vec3 m_WantedLean{0};
    Vec3 m_LeanSpeed{0};
    // Real seconds that the lean has been asked for while the player stands, or at all, or not.
    float m_LeanAskedFor = 0;
    float m_LeanUnaskedFor = 0;
};

}  // namespace game
