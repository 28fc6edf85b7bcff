// The world map: a landscape with a camera of its own, which the player drags, and a stage for each world.
#pragma once

#include "game/common/binding/BindSceneBehaviour.h"
#include "game/common/binding/EntiyLogicBindBehaviour.h"

namespace engine {
class Button;
class Camera;
}  // namespace engine

namespace tarnikhost {
struct ShowTouchEventArg;
}

namespace game {

class CameraPositionClampComponent;

struct WorldMapData : IReference {
    static WorldMapData* Create() { return ReferencePool::Acquire<WorldMapData>(); }
    void Clear() override {}
};

struct WorldMapBind : BindSceneBehaviour {
    Vec3 CameraMinPos{0};
    Vec3 CameraMaxPos{0};
    // The map keeps up with the finger when this is its camera's size divided by the interface camera's.
    float Sensitivity = 1;

    void Describe(Fields& fields) override;
};

class WorldMapEntity : public EntiyLogicBindBehaviour<WorldMapBind> {
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void OnTouch(const ShowTouchEventArg& e);

    Ref<WorldMapData> Data;
    Vec3 touchStartPos{0};
    // Whether touchStartPos is of this showing.
    bool hasTouchStart = false;
    Ref<Camera> m_Camera;
    Ref<CameraPositionClampComponent> positionClampComponent;
};

// A world's button, and its markers.
class WorldMapStage : public Component {
public:
    int WorldID = 0;
    // Shown on the current world, and on one that was not reached.
    Ref<SceneObject> locationTip;
    Ref<SceneObject> closedTip;
    Ref<Button> btn;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();
    bool IsLocked() const;
    bool IsCurrent() const;
};

}  // namespace game
