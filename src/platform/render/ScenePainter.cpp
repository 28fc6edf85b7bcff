/*
 * Sorts the meshes and particles that a camera sees among painters for still, moving and
 * seen-through things, and draws them in an order that keeps depth and blending right. A frame
 * starts by sampling the poses and collecting the particles once, for all cameras. For each camera
 * the lists are then filled, prepared and drawn as one layer of the target. The same moving and
 * particle painters also serve models on canvases and portraits, which break into other drawing
 * and so put its framebuffer, viewport and scissor back afterwards.
 */
#include "platform/render/ScenePainter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/animation/AnimationSystem.h"
#include "engine/content/ContentLibrary.h"
#include "engine/model/Gizmos.h"
#include "engine/model/MeshRenderer.h"
#include "engine/model/ModelSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace platform {
namespace {

// Puts back the framebuffer, the viewport and the scissor rectangle of whoever was drawing.
class Interruption {
public:
    Interruption() : m_IsClipped(glIsEnabled(GL_SCISSOR_TEST)) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_Framebuffer);
        // Writes x, y, width and height through the address of the first, since the vector holds
        // them side by side.
        glGetIntegerv(GL_VIEWPORT, &m_Viewport.x);
        glGetIntegerv(GL_SCISSOR_BOX, &m_Scissor.x);
    }
    Interruption(const Interruption&) = delete;
    ~Interruption() {
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        glViewport(m_Viewport.x, m_Viewport.y, m_Viewport.z, m_Viewport.w);
        glScissor(m_Scissor.x, m_Scissor.y, m_Scissor.z, m_Scissor.w);
        m_IsClipped ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    }

    // The scissor rectangle that was in force when the interruption began, or the whole viewport
    // if there was none.
    Viewport Clip(const Viewport& whole) const {
        return m_IsClipped ? Viewport{m_Scissor.x, m_Scissor.y, m_Scissor.z, m_Scissor.w} : whole;
    }

private:
    bool m_IsClipped;
    GLint m_Framebuffer = 0;
    glm::ivec4 m_Viewport;
    glm::ivec4 m_Scissor;
};

// The pixels within `clip` that an orthographic camera shows the box on.
Viewport AreaOf(const Extent& box, const View& view, const Viewport& whole, const Viewport& clip) {
    const Extent projected = box.Transformed(view.ViewProjection);
    const auto pixel = [&](const Vec3& point, float rim) {
        // Maps -1..1 to pixels, with a rim against rounding. In a picture 800 wide, a box from
        // -0.5 to 0.5 gives 200 - 1 = 199 and 600 + 2 = 602, so 403 pixels. The clamp makes the
        // size zero for a box wholly outside the clip.
        const Vec2 unclipped = (Vec2(point) + 1.f) / 2.f * Vec2(whole.Width, whole.Height) + rim;
        return glm::ivec2(glm::clamp(unclipped, Vec2(clip.X, clip.Y), Vec2(clip.X + clip.Width, clip.Y + clip.Height)));
    };
    const glm::ivec2 from = pixel(projected.Min, -1), size = pixel(projected.Max, 2) - from;
    return {from.x, from.y, size.x, size.y};
}

Extent BoundsOf(const Particle& particle) {
    return {particle.Position - particle.Size, particle.Position + particle.Size};
}

// The camera's view, but as deep as the box: a canvas may lie right on the far plane, and a model on it reaches beyond.
View ViewAround(const Extent& box, const Camera& camera) {
    if (!camera.Orthographic) return View(camera.EyeMatrix(), camera.ProjectionMatrix()).InStudio();
    // Only the orthographic case gets new planes: a box seen at depths 99 to 101 gets them at 98
    // and 102, even if the camera's own far plane is at 100. Width and height stay the camera's,
    // so the model keeps its place on the screen.
    const Extent seen = box.Transformed(camera.ViewMatrix());
    const Vec2 half = camera.HalfSizeAt(0);
    return View(camera.EyeMatrix(), glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, seen.Min.z - 1, seen.Max.z + 1))
        .InStudio();
}

}  // namespace

// Reads the mesh shader once and passes it on, since both the still and the moving meshes are
// built from it.
ScenePainter::ScenePainter(ContentLibrary& content, Smoothing worldSmoothing)
    : ScenePainter(content, content.ReadFile("shaders/mesh.glsl"), worldSmoothing) {}

ScenePainter::ScenePainter(ContentLibrary& content, const std::string& meshShader, Smoothing worldSmoothing)
    : m_WorldSmoothing(worldSmoothing),
      m_Compositor(content.ReadFile("shaders/composite.glsl")),
      m_Still(meshShader, content.ReadFile("shaders/ground_shadow.glsl"), m_Counts),
      m_Moving(meshShader, m_Counts),
      m_Figure(content.ReadFile("shaders/seen_through.glsl"), m_Counts),
      m_ParticlePainter(content.ReadFile("shaders/particle.glsl"), m_Counts) {}

void ScenePainter::BeginFrame() {
    // Reset in place, because the painters were given this very object to count in.
    m_Counts = {};
    AnimationSystem& animation = SystemOf<AnimationSystem>();
    animation.SamplePoses();
    m_Particles.clear();
    animation.CollectParticles(m_Particles);
    if (Gizmos& gizmos = SystemOf<Gizmos>(); gizmos.Visible) gizmos.Collect();
}

void ScenePainter::DrawWorld(const Camera& camera, RenderTarget& target) {
    // Kept for DrawUnder, which is given no target and draws its models into that of the latest
    // camera.
    m_Target = &target;
    const View view(camera.EyeMatrix(), camera.ProjectionMatrix());
    AddMeshesSeenBy(camera, view);
    AddParticlesSeenBy(camera, view);

    const bool clears = camera.Clear == ClearMode::SolidColor;
    // A camera that does not clear starts its layer fully transparent, so that what the target
    // already shows is not covered by a background.
    const Vec4 background = clears ? camera.BackgroundColor.WithAlpha(1).ToVec4() : Vec4(0);
    // With no meshes gathered the layer and its compositing are spared, and what is left goes
    // straight into the target. The depths are cleared even when the colours are kept.
    if (m_Still.IsEmpty() && m_Moving.IsEmpty() && m_Figure.IsEmpty()) {
        clears ? target.Clear(background) : target.ClearDepth();
        return DrawTranslucent(view);
    }
    // Must follow the last Offer, since it uploads and sorts what the offers gathered, and must
    // precede the layer that draws it.
    m_Still.Prepare();
    DrawLayer(view, target, {m_WorldSmoothing, target.Whole(), background, true}, true);
}

void ScenePainter::AddMeshesSeenBy(const Camera& camera, const View& view) {
    m_Still.Begin(view, Time::PreciseUnscaledNow());
    for (MeshRenderer* renderer : SystemOf<ModelSystem>().Renderers()) {
        if (!camera.Sees(renderer->Node().Layer)) continue;
        const MeshRenderer::Setting& setting = renderer->Surroundings();
        if (setting.IsOnCanvas) continue;
        const MeshItem item = renderer->Item();
        if (setting.Figure) {
            if (view.Sees(item.Bounds())) m_Figure.Add(item, setting.Figure, setting.IsBody, setting.IsGhost);
            continue;
        }
        // Offered even when out of view, because its shadow may still fall into it. Once taken,
        // only its opaque triangles are dealt with, so the translucent ones go to the moving
        // meshes. A refused one, such as a thing that has just moved, is drawn whole as moving.
        if (setting.IsStatic && m_Still.Offer(renderer, item, view)) {
            if (!item.Shape->Translucent.empty() && view.Sees(item.Bounds())) m_Moving.AddTranslucent(item);
        } else if (view.Sees(item.Bounds())) {
            AddMoving(item);
        }
    }
    if (const Gizmos& gizmos = SystemOf<Gizmos>(); gizmos.Visible && camera.IsMain) {
        m_Items.clear();
        gizmos.AppendMeshes(m_Items);
        for (const MeshItem& item : m_Items) AddMoving(item);
    }
}

void ScenePainter::AddParticlesSeenBy(const Camera& camera, const View& view) {
    const SceneObject* source = nullptr;
    bool isOnCanvas = false;
    for (const Particle& particle : m_Particles) {
        if (!camera.Sees(particle.Layer) || !view.Sees(BoundsOf(particle))) continue;
        // Looks up the canvas only when the source differs from that of the particle before, so a
        // run of particles from one source costs one lookup.
        if (std::exchange(source, particle.Source) != particle.Source) isOnCanvas = IsOnCanvas(*source);
        if (!isOnCanvas) m_ParticlePainter.Add(particle);
    }
}

void ScenePainter::DrawUnder(SceneObject& root, const Camera& camera, const Viewport& viewport) {
    Extent bounds;
    m_Items.clear();
    CollectMeshes(root, m_Items);
    for (const MeshItem& item : m_Items) {
        bounds.Include(item.Bounds());
        AddMoving(item);
    }
    for (const Particle& particle : m_Particles) {
        if (!particle.Source->IsWithin(root)) continue;
        bounds.Include(BoundsOf(particle));
        m_ParticlePainter.Add(particle);
    }
    // Leaves before any GL state is read or changed.
    if (bounds.IsEmpty()) return;

    const Interruption interruption;
    const View view = ViewAround(bounds, camera);
    // Particles alone need no layer. Without the depth test, the depths that the world left in the
    // target can not hide them.
    if (m_Items.empty()) {
        glDisable(GL_DEPTH_TEST);
        return DrawTranslucent(view);
    }
    const Viewport clip = interruption.Clip(viewport);
    DrawLayer(view, *m_Target, {.Area = camera.Orthographic ? AreaOf(bounds, view, viewport, clip) : clip}, false);
}

Pixels ScenePainter::Portrait(SceneObject& model, Vec3 angles, float zoom, Vec2 focus, int size) {
    constexpr float Margin = 1.04f;
    const Interruption interruption;
    m_Items.clear();
    CollectMeshes(model, m_Items);
    const Mat4 eye = glm::mat4_cast(FromEuler(angles));
    const Extent seen = ExtentSeenFrom(eye, m_Items);
    // A model with nothing to show gives a blank picture of the size asked for.
    if (seen.IsEmpty()) return Pixels(size, size);

    // The focus counts in heights of the model, on both axes: for a model 2 high, 0.25 moves the
    // centre by 0.25 * 2 * 1 = 0.5. The longer side sets the frame: half sizes 0.5 and 1 at zoom 2
    // give 1 * 1.04 / 2 = 0.52. The zoom must not be zero.
    const Vec2 centre = Vec2(seen.Centre()) + focus * 2.f * seen.HalfSize().y;
    const float half = std::max(seen.HalfSize().x, seen.HalfSize().y) * Margin / zoom;
    const Mat4 projection = glm::orthoLH_NO(centre.x - half, centre.x + half, centre.y - half, centre.y + half,
                                            seen.Min.z - 1, seen.Max.z + 1);
    for (const MeshItem& item : m_Items) AddMoving(item);
    RenderTarget target(size, size);
    // A scissor rectangle left by the interrupted drawing would cut both the clearing and the
    // model.
    glDisable(GL_SCISSOR_TEST);
    target.Clear(Vec4(0));
    DrawLayer(View(eye, projection).InStudio(), target, {.Area = target.Whole()}, false);
    return target.Read();
}

void ScenePainter::AddMoving(const MeshItem& item) {
    m_Moving.AddOpaque(item);
    m_Moving.AddTranslucent(item);
}

void ScenePainter::DrawLayer(const View& view, RenderTarget& target, const RenderTarget::Layer& layer, bool withStill) {
    target.Begin(layer);
    UseSolidMeshState();
    glDisable(GL_BLEND);
    m_Moving.DrawOpaque(view);
    // The still meshes and the figures belong to the camera's world, so portraits and canvases
    // leave them out. The figures come last of the opaque things because they are tested against
    // the depths of all others, and they leave their translucent parts to the moving meshes for
    // the step below.
    if (withStill) {
        m_Still.Draw(view);
        m_Figure.Draw(view, m_Moving);
    }
    DrawTranslucent(view);
    target.End(layer, m_Compositor);
}

void ScenePainter::DrawTranslucent(const View& view) {
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that it adds up as coverage: 0.5 over an empty pixel stays
    // 0.5, where GL_SRC_ALPHA would make it 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through things are tested against depths but write none, so they do not cut holes in
    // each other. Writing is turned on again afterwards, since clearing the depths obeys this mask
    // too.
    glDepthMask(GL_FALSE);
    m_Moving.DrawTranslucent(view);
    m_ParticlePainter.Draw(view);
    glDepthMask(GL_TRUE);
}

}  // namespace platform
