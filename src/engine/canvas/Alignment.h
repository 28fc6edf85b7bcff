// Where text or a row of children sits when it leaves room to spare.
#pragma once

#include "base/Enum.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Bottom, Middle, Top };

inline base::EnumNames NamesOf(HorizontalAlignment) {
    using enum HorizontalAlignment;
    return base::NameTable<Left, Center, Right>();
}

inline base::EnumNames NamesOf(VerticalAlignment) {
    using enum VerticalAlignment;
    return base::NameTable<Bottom, Middle, Top>();
}

// The share of the spare room that lies to the left.
inline float Fraction(HorizontalAlignment alignment) {
    return static_cast<float>(alignment) / 2;
}

// The share of the spare room that lies below.
inline float Fraction(VerticalAlignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace engine
