// The label on an object, whichever kind it is. A plain one wins over a rich one.
#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class Label;
class RichLabel;
class TextGraphic;
}  // namespace engine

namespace game {

class CustomLabel : public Component {
public:
    std::string_view Text() const;
    void SetText(std::string_view text);
    engine::Color Color() const;
    void SetColor(const engine::Color& color);
    float FontSize() const;
    // A plain label takes whole sizes only.
    void SetFontSize(float size);

private:
    // Null, after a warning, if the object has no label.
    TextGraphic* Shown() const;

    mutable Ref<Label> lb_text;
    mutable Ref<RichLabel> lb_richText;
};

}  // namespace game
