/*
 * Ties the image's enums to their value names, its fields to their keys, and the hole mask's two
 * vectors to the names that SetMaterialVector accepts.
 */
#include "engine/canvas/Image.h"

#include "base/Format.h"
#include "engine/content/Fields.h"

namespace engine {

// The parameter only selects the overload, so it has no name and its value is not read.
EnumNames NamesOf(ImageDrawType) {
    using enum ImageDrawType;
    return NameTable<Simple, Sliced, Filled>();
}

EnumNames NamesOf(FillMethod) {
    using enum FillMethod;
    return NameTable<Horizontal, Vertical, Radial>();
}

EnumNames NamesOf(FillOrigin) {
    using enum FillOrigin;
    return NameTable<Left, Right, Bottom, Top>();
}

EnumNames NamesOf(ImageMaterial) {
    using enum ImageMaterial;
    return NameTable<Default, Grey, HoleMask>();
}

// Gives a pointer to member rather than a value, so that the caller can write through it on its
// own object; an unknown name throws before anything is stored.
Vec4 Image::*Image::VectorNamed(std::string_view name) {
    if (name == HoleCenter) return &Image::m_HoleCenter;
    if (name == HoleSize) return &Image::m_HoleSize;
    throw Error(Format("No material has a vector '{0}'.", name));
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("Sprite", Sprite);
    fields.Optional("Type", Type);
    fields.Optional("PreserveAspect", PreserveAspect);
    fields.Optional("FillCenter", FillCenter);
    fields.Optional("BorderScale", BorderScale);
    fields.Optional("FillAmount", FillAmount);
    fields.Optional("FillMethod", FillMethod);
    fields.Optional("FillOrigin", FillOrigin);
    fields.Optional("FillClockwise", FillClockwise);
    fields.Optional("Material", Material);
    fields.Optional("HolePassesTaps", HolePassesTaps);
    // Keyed by the same constants that VectorNamed compares.
    fields.Optional(HoleCenter, m_HoleCenter);
    fields.Optional(HoleSize, m_HoleSize);
}

}  // namespace engine
