// Shows text in its rectangle. A Label shows it as it stands; a RichLabel reads tags in it.
#pragma once

#include <string>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/TextLayout.h"

namespace engine {

class TextGraphic : public Graphic, public TextStyle {
public:
    std::string Text;
    float Outline = 0;
    engine::Color OutlineColor;
    // How far below the text its outline is drawn once more.
    float Shadow = 0;

    // Always up to date; worked out again only after a change.
    const TextLayout& Layout() const;
    float PreferredWidth() const { return Layout().PreferredWidth(); }
    float RenderedWidth() const { return Layout().RenderedSize().x; }
    // The part of its rectangle that its lines take, placed as they are aligned in it: what a reader sees of it.
    Rect InkedRect() const;

    Role GetRole() const override { return Role::Text; }
    void Describe(Fields& fields) override;

protected:
    TextGraphic();

private:
    struct Arranged {
        std::string Text;
        TextStyle Style;
        Rect Box;
        TextLayout Layout;
    };

    mutable Arranged m_Arranged;
};

class Label : public TextGraphic {};

class RichLabel : public TextGraphic {
public:
    RichLabel() { RichText = true; }
};

}  // namespace engine
