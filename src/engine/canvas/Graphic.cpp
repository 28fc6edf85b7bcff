/*
 * Maps the fields that images and labels share to their keys; Image and TextGraphic call it before
 * adding their own.
 */
#include "engine/canvas/Graphic.h"

#include "engine/content/Fields.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
    fields.Optional("Color", Color);
    fields.Optional("RaycastTarget", RaycastTarget);
    fields.Optional("Maskable", Maskable);
    fields.Optional("OverStandingLabels", OverStandingLabels);
    fields.Optional("UnderArrows", UnderArrows);
}

}  // namespace engine
