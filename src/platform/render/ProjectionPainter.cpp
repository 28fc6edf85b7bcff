/*
 * Draws the opaque triangles of the scene's meshes with a shader chosen by name. `Use` readies the
 * program and its camera matrix, the caller adds its own uniforms and blending, and `DrawMeshes`
 * then merges what the camera sees into one call. It draws with whatever program is current, so
 * `Use` has to come first.
 */
#include "platform/render/ProjectionPainter.h"

#include "engine/content/ContentLibrary.h"
#include "engine/model/MeshRenderer.h"
#include "engine/model/ModelSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace platform {

void ProjectionPainter::DrawReplaced(const Camera& camera, const RenderTarget& target) {
    // Clearing also binds the target, which the draw below relies on.
    target.Clear(camera.BackgroundColor.ToVec4());
    Use(camera.ReplacementShader, camera);
    glDisable(GL_BLEND);
    DrawMeshes(camera, camera.CullingMask);
}

void ProjectionPainter::DrawProjected(const Camera& camera, const Projector& projector, const Texture& mask) {
    const Program& program = Use("shaders/projector", camera);
    const Mat4 toMask = projector.ViewProjectionMatrix();
    glUniformMatrix4fv(program.Uniform("uToMask"), 1, GL_FALSE, &toMask[0].x);
    glUniform1f(program.Uniform("uStrength"), projector.Strength);
    mask.Bind();

    glEnable(GL_BLEND);
    // Multiplies the colour in the target by the shader's output and keeps the target's alpha: 0.8
    // under an output of 0.5 becomes 0.4.
    glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    // The depths are only tested against, so they stay as the camera left them.
    glDepthMask(GL_FALSE);
    // The same surfaces came through another shader, and may differ in the last digit.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
    // Layers 0b111 without an ignored 0b010 leave 0b101.
    DrawMeshes(camera, camera.CullingMask & ~projector.IgnoreLayers);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
}

const Program& ProjectionPainter::Use(const std::string& shader, const Camera& camera) {
    // The check comes first because the arguments would be evaluated even for a known name, and
    // the file read again. References into the map stay valid as programs are added.
    if (!m_Programs.contains(shader)) m_Programs.try_emplace(shader, shader, m_Content.ReadFile(shader + ".glsl"));
    const Program& program = m_Programs.at(shader);
    program.Use();
    const Mat4 viewProjection = camera.ViewProjectionMatrix();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0].x);
    return program;
}

void ProjectionPainter::DrawMeshes(const Camera& camera, LayerMask layers) {
    const View view(camera.EyeMatrix(), camera.ProjectionMatrix());
    m_Vertices.clear();
    m_Indices.clear();
    for (MeshRenderer* renderer : SystemOf<ModelSystem>().Renderers()) {
        if (!(layers & MaskOf(renderer->Node().Layer)) || renderer->Surroundings().IsOnCanvas) continue;
        const MeshItem item = renderer->Item();
        if (!view.Sees(item.Bounds())) continue;
        // The appended vertices' first index shifts the mesh's own indices to their place in the
        // merged list.
        AppendTriangles(item.Shape->Opaque, AppendVertices(item, m_Vertices), Mirrors(item.Place), m_Indices);
    }
    UseSolidMeshState();
    m_Buffers.Vertices.Upload(m_Vertices);
    m_Buffers.Draw(m_Indices, m_Counts);
}

}  // namespace platform
