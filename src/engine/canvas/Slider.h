// A value between two limits, shown as a fill and a handle. Unless it is made interactable it is a progress bar.
#pragma once

#include "base/Enum.h"
#include "base/Signal.h"
#include "engine/canvas/Control.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

EnumNames NamesOf(SliderDirection);

class Slider : public Selectable {
public:
    Slider();

    // Also raised for a change made by code.
    Signal<float> ValueChanged;

    float Value() const { return m_Value; }
    // Clamps it to the limits; what is not a number counts as the lower one.
    void SetValue(float value);
    float MaxValue() const { return m_MaxValue; }
    // From 0 to 1; 0 when the limits are equal.
    float NormalizedValue() const;

    bool Takes(Gesture gesture) const override { return Interactable && gesture != Gesture::Wheel; }
    void OnPress(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void Describe(Fields& fields) override;

protected:
    void OnWake() override;

private:
    int Axis() const { return m_Direction >= SliderDirection::BottomToTop; }
    bool IsReversed() const {
        return m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom;
    }
    void Show();

    float m_Value = 0;
    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    SliderDirection m_Direction = SliderDirection::LeftToRight;
    Ref<RectTransform> m_Fill;
    Ref<RectTransform> m_Handle;
};

}  // namespace engine
