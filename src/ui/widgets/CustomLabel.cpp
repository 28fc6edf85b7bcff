/*
 * Passes text, colour and size through to whichever label Shown finds. Without one, the getters
 * return empty or zero values and the setters do nothing.
 */
#include "ui/widgets/CustomLabel.h"

#include "base/Console.h"
#include "engine/canvas/Label.h"

namespace game {

std::string_view CustomLabel::Text() const {
    const TextGraphic* label = Shown();
    return label ? label->Text : std::string_view();
}

void CustomLabel::SetText(std::string_view text) {
    if (TextGraphic* label = Shown()) label->Text = text;
}

Color CustomLabel::Color() const {
    const TextGraphic* label = Shown();
    return label ? label->Color : engine::Color();
}

void CustomLabel::SetColor(const engine::Color& color) {
    if (TextGraphic* label = Shown()) label->Color = color;
}

float CustomLabel::FontSize() const {
    const TextGraphic* label = Shown();
    return label ? label->Size : 0;
}

void CustomLabel::SetFontSize(float size) {
    // Shown runs first and fills in lb_text, so the choice is valid even on the first call. A size
    // of 17.9 becomes 17 on a plain label.
    if (TextGraphic* label = Shown()) label->Size = lb_text ? std::trunc(size) : size;
}

TextGraphic* CustomLabel::Shown() const {
    // A label once found is kept. If there is none, each call searches and warns again.
    if (!lb_text && !lb_richText) {
        lb_text = Node().GetComponent<Label>();
        lb_richText = Node().GetComponent<RichLabel>();
    }
    if (lb_text) return lb_text;
    if (!lb_richText) Console::Warning("not find any text Component");
    return lb_richText;
}

}  // namespace game
