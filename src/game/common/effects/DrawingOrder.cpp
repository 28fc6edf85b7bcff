/*
 * Gives a piece of a form its own canvas, sorted on the layer named after the form's window type.
 * Both components go through SortWithForm as they start.
 */
#include "game/common/effects/DrawingOrder.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/content/Fields.h"
#include "tarnikhost/ui/WindowInfo.h"

namespace game {
namespace {

// Empty outside a form.
Ref<Canvas> SortWithForm(SceneObject& node) {
    const Ref<WindowInfo> form = node.GetComponentInParent<WindowInfo>();
    if (!form) return nullptr;
    Canvas& canvas = node.GetOrAddComponent<Canvas>();
    canvas.OverrideSorting = true;
    canvas.SortingLayer = NameOf(form->windowType);
    return &canvas;
}

}  // namespace

void ChangeSpriteRenderDepth::OnStart() {
    // An object with neither component gets no canvas.
    if (Node().GetComponent<Image>() || Node().GetComponent<ParticleEffect>()) SortWithForm(Node());
}

void ChangeUIDepth::Describe(Fields& fields) {
    fields.Optional("OrderinLayer", OrderinLayer);
}

void ChangeUIDepth::OnStart() {
    // This canvas is added even outside a form, but its order is then left alone.
    Canvas& canvas = Node().GetOrAddComponent<Canvas>();
    if (SortWithForm(Node())) canvas.SortingOrder = OrderinLayer;
}

}  // namespace game
