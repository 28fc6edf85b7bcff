/*
 * Gives a button a second look for when it is unavailable: tinted images, a sprite laid over it or
 * another material. SetInteractable stores the state and RefreshButtonInteractable draws it in the
 * way that interacterableType selects. OnLoaded must come first, since it supplies the default
 * image and colours and takes the starting state from the button.
 */
#include "ui/widgets/BtnTakeInteractableComponent.h"

#include "engine/canvas/Button.h"
#include "engine/content/Fields.h"

namespace game {

void GrayIamgeInfo::Describe(Fields& fields) {
    fields.Required("image", image);
    fields.Optional("initColor", initColor);
    fields.Optional("grayColor", grayColor);
}

void BtnTakeInteractableComponent::SetInteractable(bool interactable) {
    if (std::exchange(m_interactable, interactable) == interactable) return;
    // With interactableCanTouch set, only m_interactable and the look change, and the button
    // itself goes on taking clicks.
    if (!interactableCanTouch) btn->Interactable = interactable;
    RefreshButtonInteractable();
}

void BtnTakeInteractableComponent::RefreshButtonInteractable() {
    switch (interacterableType) {
        case InteracterableType::None: break;
        case InteracterableType::ChangeImageColor:
            if (grapObj) grapObj->SetActive(false);
            for (const GrayIamgeInfo& each : GrayIamgeInfos)
                each.image->Color = m_interactable ? each.initColor : each.grayColor;
            break;
        case InteracterableType::ChangeNewImage:
            // The overlay is made on the first refresh in this mode and then reused, so later
            // changes only switch it on or off.
            if (!grapObj) CreateOverlay();
            grapObj->SetActive(!m_interactable);
            // The overlay does the greying here, so the image keeps its first colour in both
            // states.
            if (image) image->Color = GrayIamgeInfos.at(0).initColor;
            break;
        case InteracterableType::ChangeShader: image->Material = m_interactable ? NormalMaterial : GrayMaterial; break;
    }
}

void BtnTakeInteractableComponent::CreateOverlay() {
    grapObj = &SceneObject::Create("grapObj", &Node());
    grapObj->SetAsFirstSibling();
    Image& overlay = grapObj->AddComponent<Image>();
    overlay.Transform().Stretch();
    // Without an image there is no shape to copy, and the overlay stays without GraySprite.
    if (!image) return;
    overlay.Type = image->Type;
    overlay.FillCenter = image->FillCenter;
    overlay.BorderScale = image->BorderScale;
    overlay.Sprite = GraySprite;
}

void BtnTakeInteractableComponent::OnLoaded() {
    AutoAddListenerButton::OnLoaded();
    if (!image) image = Node().GetComponentInChildren<Image>();
    // The colour is read before any refresh can grey the image, so it can be restored later.
    // Entries set up in the scene take precedence.
    if (image && GrayIamgeInfos.empty()) GrayIamgeInfos.push_back({image, image->Color});
    if (!btn) return;
    btn->DisabledColor = Color();
    m_interactable = btn->Interactable;
}

void BtnTakeInteractableComponent::Describe(Fields& fields) {
    AutoAddListenerButton::Describe(fields);
    fields.Optional("GrayIamgeInfos", GrayIamgeInfos);
    fields.Optional("image", image);
    fields.Optional("GraySprite", GraySprite);
    fields.Optional("NormalMaterial", NormalMaterial);
    fields.Optional("GrayMaterial", GrayMaterial);
    fields.Optional("interacterableType", interacterableType);
    fields.Optional("interactableCanTouch", interactableCanTouch);
    // Listed so that a copy of a live button finds the overlay that was copied with it.
    fields.Optional("grapObj", grapObj);
}

}  // namespace game
