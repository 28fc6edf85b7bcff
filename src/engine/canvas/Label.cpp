/*
 * Arranges a text in its rectangle and keeps the result until the text, its style or the rectangle
 * differs. The widths in the header and InkedRect all go through Layout, so reading them after a
 * change is what rearranges the text.
 */
#include "engine/canvas/Label.h"

#include "engine/canvas/FontMetrics.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// Labels are in the palette's ink unless they say otherwise.
struct DefaultInk : System {
    // Stays opaque black where there is no palette, or none with an ink.
    Color Value{0, 0, 0, 1};

    DefaultInk() : System(Phase::Never) {
        ContentLibrary& content = Engine::Current().Content();
        if (content.HasDocument("palette") && content.Palette()["ink"]) Value = content.Palette()["ink"].AsColor();
    }
};

}  // namespace

TextGraphic::TextGraphic() {
    Color = OutlineColor = SystemOf<DefaultInk>().Value;
    RaycastTarget = false;
}

const TextLayout& TextGraphic::Layout() const {
    const TextStyle& style = *this;
    const Rect& box = Transform().LocalRect();
    // Outline, Shadow and the colours are not compared, so changing them keeps the arrangement.
    if (m_Arranged.Text != Text || m_Arranged.Style != style || m_Arranged.Box != box) {
        m_Arranged.Text = Text;
        m_Arranged.Style = style;
        m_Arranged.Box = box;
        m_Arranged.Layout.Arrange(Text, style, box, DeviceOf<FontMetrics>());
    }
    return m_Arranged.Layout;
}

Rect TextGraphic::InkedRect() const {
    const Rect& box = Transform().LocalRect();
    const Vec2 size = Layout().RenderedSize();
    const Vec2 spare = box.Size() - size;
    // Shares out the space left over: a text 60 wide in a box 100 wide, at a fraction of 0.5,
    // starts 20 in. A text larger than the box makes the spare negative and sticks out.
    const Vec2 min = box.Min + Vec2(spare.x * Fraction(Align), spare.y * Fraction(VerticalAlign));
    return {min, min + size};
}

void TextGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("Text", Text);
    fields.Optional("Size", Size);
    fields.Optional("MinSize", MinSize);
    fields.Optional("Wrap", Wrap);
    fields.Optional("Shrink", Shrink);
    fields.Optional("RichText", RichText);
    fields.Optional("Align", Align);
    fields.Optional("VerticalAlign", VerticalAlign);
    fields.Optional("LineSpacing", LineSpacing);
    fields.Optional("CharacterSpacing", CharacterSpacing);
    fields.Optional("MaxLines", MaxLines);
    fields.Optional("Outline", Outline);
    fields.Optional("OutlineColor", OutlineColor);
    fields.Optional("Shadow", Shadow);
}

}  // namespace engine
