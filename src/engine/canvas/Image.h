// Shows a sprite, or a plain colour, in its rectangle.
#pragma once

#include "base/Enum.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace engine {

enum class ImageDrawType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };
enum class FillOrigin { Left, Right, Bottom, Top };
// HoleMask covers the rectangle with the colour, except for a hole.
enum class ImageMaterial { Default, Grey, HoleMask };

EnumNames NamesOf(ImageDrawType);
EnumNames NamesOf(FillMethod);
EnumNames NamesOf(FillOrigin);
EnumNames NamesOf(ImageMaterial);

class Image : public Graphic {
public:
    // The hole mask's vectors; x and y are in fractions of the camera's view.
    static constexpr std::string_view HoleCenter = "_HoleCenter";
    static constexpr std::string_view HoleSize = "_HoleSize";

    engine::Sprite Sprite;
    ImageDrawType Type = ImageDrawType::Sliced;
    bool PreserveAspect = false;
    bool FillCenter = true;
    // Multiplies the borders of a sliced sprite.
    float BorderScale = 1;
    // Drawn as if clamped to 0..1.
    float FillAmount = 1;
    engine::FillMethod FillMethod = engine::FillMethod::Horizontal;
    engine::FillOrigin FillOrigin = engine::FillOrigin::Left;
    bool FillClockwise = true;
    ImageMaterial Material = ImageMaterial::Default;
    // Whether the pointer reaches what lies under the hole mask's hole. A mask whose hole is drawn wider than where it
    // wants taps, as while it closes in on its place, sets it false and puts a control of its own in the hole.
    bool HolePassesTaps = true;

    // Both throw for a name that no material has.
    void SetMaterialVector(std::string_view name, Vec4 value) { this->*VectorNamed(name) = value; }

    // Of the hole mask, in fractions of the camera's view.
    Rect Hole() const { return Rect::Around(Vec2(m_HoleCenter), Vec2(m_HoleSize)); }

    Role GetRole() const override { return Role::Image; }
    void Describe(Fields& fields) override;

private:
    static Vec4 Image::*VectorNamed(std::string_view name);

    Vec4 m_HoleCenter;
    Vec4 m_HoleSize;
};

}  // namespace engine
