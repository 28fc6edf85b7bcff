// Draws the meshes and particles of the scene: for a camera, under a piece of interface, or as a portrait.
#pragma once

#include <vector>

#include "platform/render/MovingMeshes.h"
#include "platform/render/ParticlePainter.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SeenThroughMeshes.h"
#include "platform/render/StillMeshes.h"
#include "platform/render/canvas/ModelPainter.h"

namespace platform {

class ScenePainter : public ModelPainter {
public:
    ScenePainter(ContentLibrary& content, Smoothing worldSmoothing);

    // Brings what moves into the pose of this moment.
    void BeginFrame();

    // Clears the target as the camera asks and draws what it sees, leaving the target bound and holding its depths.
    void DrawWorld(const Camera& camera, RenderTarget& target);

    void DrawUnder(SceneObject& root, const Camera& camera, const Viewport& viewport) override;
    Pixels Portrait(SceneObject& model, Vec3 angles, float zoom, Vec2 focus, int size) override;

    // Since the frame began.
    DrawCounts& Counts() { return m_Counts; }

private:
    ScenePainter(ContentLibrary& content, const std::string& meshShader, Smoothing worldSmoothing);

    void AddMeshesSeenBy(const Camera& camera, const View& view);
    void AddParticlesSeenBy(const Camera& camera, const View& view);
    void AddMoving(const MeshItem& item);
    void DrawTranslucent(const View& view);
    void DrawLayer(const View& view, RenderTarget& target, const RenderTarget::Layer& layer, bool withStill);

    Smoothing m_WorldSmoothing;
    DrawCounts m_Counts;
    Compositor m_Compositor;
    StillMeshes m_Still;
    MovingMeshes m_Moving;
    SeenThroughMeshes m_Figure;
    ParticlePainter m_ParticlePainter;
    RenderTarget* m_Target = nullptr;
    std::vector<MeshItem> m_Items;
    std::vector<Particle> m_Particles;
};

}  // namespace platform
