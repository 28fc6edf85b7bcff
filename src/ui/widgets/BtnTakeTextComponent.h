// A button with a price on it, which can be paid, cannot be paid, or has nothing left to sell.
#pragma once

#include "ui/widgets/BtnTakeInteractableComponent.h"
#include "ui/widgets/TextTaskImageComponent.h"

namespace game {

enum class BtnState { Init, NoEnough, Max };

class BtnTakeTextComponent : public BtnTakeInteractableComponent {
public:
    bool ChangeLbColor = false;
    Color InitTextColor;
    Color NoEnoughTextColor;
    Color MaxTextColor;

    void SetMessage(std::string_view text);
    void ShowImageType(ImageType type);
    BtnState State() const { return m_BtnState; }
    void SetBtnState(BtnState state);
    void RefreshState();

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;
    void OnStart() override;

    BtnState m_BtnState = BtnState::Init;
    Ref<TextTaskImageComponent> m_TextTaskImageComponent;
};

}  // namespace game
