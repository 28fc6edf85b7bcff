// Puts the values of a template's parameters where it says `$name`.
#pragma once

#include "engine/content/ContentNode.h"

namespace engine {

class Substitution {
public:
    // The template with its `params` filled in from `with` or their defaults. `use` is where a mistake is reported.
    static ContentNode WithParams(const ContentNode& document, const ContentNode& with, const ContentNode& use);
    // One turn of a `repeat`: fills in `$i` and `$n`, except in repeats further inside.
    static ContentNode WithIndex(const ContentNode& repeated, int index);

private:
    ContentNode Apply(const ContentNode& node, bool isTop) const;
    std::string Interpolate(std::string_view text, const ContentNode& place) const;
    const ContentNode* Find(std::string_view name) const;

    std::vector<ContentEntry> m_Values;
    bool m_IsIndex = false;
};

}  // namespace engine
