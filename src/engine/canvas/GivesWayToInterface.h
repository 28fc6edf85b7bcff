// Keeps a marker that stands in the world, such as the arrow over the next thing to do, from showing through the
// interface or being cut by the edge of the screen: where any of the meshes at and below its object would be seen where
// the interface has a text or a button, or beyond the screen, the object first sinks, as far as `Sink` allows, and is
// switched off only if that does not clear it.
#pragma once

#include <vector>

#include "engine/canvas/Rect.h"
#include "engine/model/MeshRenderer.h"

namespace engine {

class Camera;

class GivesWayToInterface : public Component {
public:
    // How far down its parent the object may sink to keep clear, in world units; 0 switches it off at once.
    float Sink = 0;
    // Once switched off under the interface, how long it must have been clear before it is shown again, in seconds: a
    // marker that bobs against the interface then stays off rather than blinking. One that was only beyond the edge of
    // the screen is shown once it is inside, as the view brings it in, and so is one that the view has carried well
    // clear of the interface: meanwhile the player would see its place and nothing over it.
    float Settle = 0;
    // Where it is seen over the figure that the eye follows (the `Ghost` part of a `SeenThrough`), it is drawn this
    // opaque, so as not to hide the player who stands under it; 1 keeps it whole.
    float OverFigure = 1;
    // Once over the figure, how far below where it is drawn it still counts as over it, in world units: one that bobs
    // then stays faint while it bobs over him, rather than fading on every way down.
    float OverFigureReach = 0;

    void Describe(Fields& fields) override;
    // True while it is switched off.
    bool IsGivingWay() const { return m_IsHidden; }
    // Where its meshes are, in the world, as they stand now but sunk as far as `Sink` allows, whether or not they are
    // drawn: where it is still seen once it has given way as far as it can.
    Extent SunkAsFarAsItGoes();

private:
    void OnLateFrame() override;
    void OnDisable() override;

    void Show(bool isShown);
    void SinkBy(float depth);
    void FadeOverFigure(const Camera& camera);

    std::vector<Ref<MeshRenderer>> m_Meshes;
    std::vector<Vec3> m_Corners;
    Ref<SeenThrough> m_Figure;
    float m_Opacity = 1;
    bool m_IsOverFigure = false;
    bool m_IsHidden = false;
    bool m_WasUnderInterface = false;
    float m_Sunk = 0;
    float m_ClearFor = 0;
};

}  // namespace engine
