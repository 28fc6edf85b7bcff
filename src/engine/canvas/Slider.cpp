/*
 * Keeps a value within its limits and shows it by moving the anchors of a fill and a handle.
 * Pressing and dragging turn the pointer into a fraction of the track and pass it to SetValue,
 * which clamps, rounds, redraws and then raises ValueChanged. Show goes the other way, from the
 * value to anchors.
 */
#include "engine/canvas/Slider.h"

#include "engine/canvas/Image.h"
#include "engine/content/Fields.h"

namespace engine {
namespace {

void SpanAlong(RectTransform& rect, int axis, float from, float to) {
    Vec2 min = rect.AnchorMin();
    Vec2 max = rect.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

}  // namespace

EnumNames NamesOf(SliderDirection) {
    using enum SliderDirection;
    return NameTable<LeftToRight, RightToLeft, BottomToTop, TopToBottom>();
}

Slider::Slider() {
    Interactable = false;
    DisabledColor = NormalColor;
    PressedScale = 1;
}

void Slider::SetValue(float value) {
    // A comparison with NaN is false, so it ends at the lower limit.
    value = value > m_MinValue ? std::min(value, m_MaxValue) : m_MinValue;
    if (m_WholeNumbers) value = std::round(value);
    const bool changed = std::exchange(m_Value, value) != value;
    // Shown even when unchanged, since OnWake relies on it for the first display, and before the
    // signal, so listeners find the slider up to date.
    Show();
    if (changed) ValueChanged(value);
}

float Slider::NormalizedValue() const {
    return m_MaxValue > m_MinValue ? Clamp01((m_Value - m_MinValue) / (m_MaxValue - m_MinValue)) : 0;
}

void Slider::OnPress(const PointerEvent& pointer) {
    Selectable::OnPress(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    const RectTransform* moving = m_Handle ? m_Handle : m_Fill;
    // The anchors of the handle and the fill are fractions of their parent, so that parent is the
    // track and must have a RectTransform.
    const RectTransform& track = moving ? *moving->Node().Parent()->GetComponent<RectTransform>() : Transform();
    const Vec2 point = track.ScreenToLocal(pointer.ScreenPosition, pointer.Camera);
    // On a track from -100 to 100 the point -50 gives 0.25, or 0.75 when reversed. Points beyond
    // the ends are clamped by SetValue.
    const float along = ((point - track.LocalRect().Min) / track.Size())[Axis()];
    SetValue(Lerp(m_MinValue, m_MaxValue, IsReversed() ? 1 - along : along));
}

void Slider::OnWake() {
    Selectable::OnWake();
    // Describe fills the members directly, so the limits and the rounding are applied here.
    SetValue(m_Value);
}

void Slider::Show() {
    const float amount = NormalizedValue();
    const float start = IsReversed() ? 1 : 0;
    const float end = IsReversed() ? 1 - amount : amount;
    if (m_Handle) SpanAlong(*m_Handle, Axis(), end, end);
    if (!m_Fill) return;
    Image* image = m_Fill->Node().GetComponent<Image>();
    if (image && image->Type == ImageDrawType::Filled) {
        image->FillAmount = amount;
    } else {
        // At 0.25 a reversed fill spans 0.75 to 1; the lower anchor has to come first.
        SpanAlong(*m_Fill, Axis(), std::min(start, end), std::max(start, end));
    }
}

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("Value", m_Value);
    fields.Optional("MinValue", m_MinValue);
    fields.Optional("MaxValue", m_MaxValue);
    fields.Optional("WholeNumbers", m_WholeNumbers);
    fields.Optional("Direction", m_Direction);
    fields.Optional("Fill", m_Fill);
    fields.Optional("Handle", m_Handle);
}

}  // namespace engine
