// The controls that are clicked: a button, and a toggle that switches with each click.
#pragma once

#include "base/Signal.h"
#include "engine/canvas/Control.h"

namespace engine {

class Button : public Selectable {
public:
    Signal<> Clicked;

    void OnClick() override {
        if (IsInteractable()) Clicked();
    }
};

class Toggle : public Selectable {
public:
    // Also raised for a change made by code.
    Signal<bool> ValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool isOn);

    void OnClick() override;
    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;

private:
    bool m_IsOn = false;
    Ref<SceneObject> m_Checkmark;
};

}  // namespace engine
