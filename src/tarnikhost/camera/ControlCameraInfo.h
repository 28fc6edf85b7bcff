// Pans the main camera over the ground by drags and zooms it by pinches, within the limits of the shown target.
// The camera stands behind a node that glides to where the view should be.
#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "tarnikhost/camera/IBeShowCameraTarget.h"

namespace tarnikhost {

struct ShowTouchEventArg;

class BaseControlCameraInfo : public Object {
public:
    // Top left, top right, bottom left, bottom right.
    using Corners = std::array<Vec3, 4>;

    explicit BaseControlCameraInfo(SceneObject& parent);

    // Whether it zooms.
    bool IsControlOrthoSize = false;

    void SetBeShowCameraTarget(IBeShowCameraTarget* beShowCameraTarget, bool isInit);
    // Centres the view on a point; `includeBox` keeps it within the limits.
    void SetMoveNode(const Vec3& worldPosition, bool includeBox);
    void FrameStep();
    void LateStep();

    virtual void EnlargeScreen() = 0;
    virtual void ShrinkScreen() = 0;
    // Where the corners of the view meet the plane.
    virtual Corners GetMaxPoints(const Camera& chooseCamera, const Plane& plane) const = 0;
    // From the middle of the view to its sides, on the plane.
    virtual GroundSides GetCameraMoveDistances(const Camera& chooseCamera, const Plane& plane) const = 0;
    virtual void RefreshCameraPosition() = 0;
    virtual void RefreshSize() = 0;
    virtual void RefreshInitCamera() = 0;

    // Zero if the ray misses.
    static Vec3 GetRayPos(const Vec3& point, const Vec3& direction, const Plane& plane);
    // The foot of the perpendicular from c onto the line through a and b, and its length.
    static Vec3 GetDotVertical(const Vec3& a, const Vec3& b, const Vec3& c);
    static float GetVerticalDistance(const Vec3& a, const Vec3& b, const Vec3& c);

protected:
    void PlaceCameraBehindMoveNode(float distance);

    Ref<SceneObject> moveNode;
    Ref<IBeShowCameraTarget> m_BeShowCameraTarget;
    Ref<Camera> m_ShowCamera;

private:
    void OnTouch(const ShowTouchEventArg& touch);
    void CheckCurrentPos();

    Vec3 m_MovePos{0};
    Vec3 m_startViewPos{0};
    Vec3 _prevPosition{0};
    Ref<SceneObject> transform;
    Vec3 velocity{0};
};

class OrthographicCameraInfo : public BaseControlCameraInfo {
public:
    using BaseControlCameraInfo::BaseControlCameraInfo;

    void EnlargeScreen() override;
    void ShrinkScreen() override;
    Corners GetMaxPoints(const Camera& chooseCamera, const Plane& plane) const override;
    GroundSides GetCameraMoveDistances(const Camera& chooseCamera, const Plane& plane) const override;
    void RefreshCameraPosition() override { PlaceCameraBehindMoveNode(m_BeShowCameraTarget->Distance()); }
    void RefreshSize() override;
    void RefreshInitCamera() override;

private:
    float endOrthoSize = 0;
    float speed = 0;
};

class PerspectiveCameraInfo : public BaseControlCameraInfo {
public:
    using BaseControlCameraInfo::BaseControlCameraInfo;

    void EnlargeScreen() override;
    void ShrinkScreen() override;
    Corners GetMaxPoints(const Camera& chooseCamera, const Plane& plane) const override;
    GroundSides GetCameraMoveDistances(const Camera& chooseCamera, const Plane& plane) const override;
    void RefreshCameraPosition() override { PlaceCameraBehindMoveNode(endDistance); }
    void RefreshSize() override {}
    void RefreshInitCamera() override;

private:
    float endDistance = 0;
};

}  // namespace tarnikhost
