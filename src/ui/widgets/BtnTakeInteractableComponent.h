// A routed button that has a look of its own for when it is unavailable.
#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "game/Prelude.h"
#include "tarnikhost/ui/AutoAddListenerButton.h"

namespace game {

enum class InteracterableType { None, ChangeImageColor, ChangeNewImage, ChangeShader };

inline EnumNames NamesOf(InteracterableType) {
    using enum InteracterableType;
    return NameTable<None, ChangeImageColor, ChangeNewImage, ChangeShader>();
}

struct GrayIamgeInfo {
    static constexpr Color Gray{0.5f, 0.5f, 0.5f};

    Ref<Image> image;
    Color initColor = Gray;
    Color grayColor = Gray;

    void Describe(Fields& fields);
};

class BtnTakeInteractableComponent : public AutoAddListenerButton {
public:
    // By default `image`, in the colour that it has at first.
    std::vector<GrayIamgeInfo> GrayIamgeInfos;
    Ref<Image> image;
    Sprite GraySprite;
    ImageMaterial NormalMaterial = ImageMaterial::Default;
    ImageMaterial GrayMaterial = ImageMaterial::Grey;
    InteracterableType interacterableType = InteracterableType::ChangeImageColor;
    // Lets it take clicks while it looks unavailable, so that the form can say why.
    bool interactableCanTouch = false;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    virtual void RefreshButtonInteractable();

    void Describe(Fields& fields) override;

protected:
    // Not at the wake: a form may set the state of a button that it has not shown yet.
    void OnLoaded() override;
    void OnStart() override { RefreshButtonInteractable(); }

private:
    void CreateOverlay();

    Ref<SceneObject> grapObj;
    bool m_interactable = true;
};

}  // namespace game
