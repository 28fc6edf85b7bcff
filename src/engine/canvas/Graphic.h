// Anything that a canvas draws: an image or a label.
#pragma once

#include "engine/canvas/CanvasElement.h"

namespace engine {

class Graphic : public CanvasElement, public Fadeable {
public:
    engine::Color Color;
    bool RaycastTarget = true;
    // False lets it show outside the masks above it.
    bool Maskable = true;
    // Labels that stand in the world and face the camera are not drawn under it, as under the interface's texts and
    // buttons, though the pointer passes through it: an arrow that leads somewhere stays whole and in front of them.
    bool OverStandingLabels = false;
    // The interface's arrows may lie over it, as over the joystick under the player's thumb: the arrow that says where
    // to steer would otherwise be hidden whenever it points down the screen, towards the hand that steers.
    bool UnderArrows = false;

    float Opacity() const override { return Color.a; }
    void SetOpacity(float opacity) override { Color.a = opacity; }
    bool StopsPointer() const override { return RaycastTarget; }
    bool IsClipped() const override { return Maskable; }
    void Describe(Fields& fields) override;
};

}  // namespace engine
