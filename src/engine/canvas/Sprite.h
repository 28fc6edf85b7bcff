// A picture from content/sprites, known by its name. Only the platform opens it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/content/Template.h"
#include "engine/scene/System.h"

namespace engine {

struct ReadContext;

struct SpriteSource {
    std::string Name;
    // An SVG or PNG in the content folder; empty for a picture that is rendered from `Model`.
    std::string File;

    Template Model;
    Vec3 Angles{25, 200, 0};
    int Size = 256;
    float Zoom = 1;
    Vec2 Focus;

    // The pictures named `NAME@STYLE`, each of which stands in for this one while its style is worn (see Styles).
    std::vector<std::pair<std::string, const SpriteSource*>> Styled;

    void Describe(Fields& fields);
    // This one, or the one that stands in for it now.
    const SpriteSource& Worn() const;

private:
    mutable int m_WornVersion = -1;
    mutable const SpriteSource* m_Worn = this;
};

class Sprite {
public:
    Sprite() = default;
    // Throws if there is none of that name.
    static Sprite Named(std::string_view name);

    explicit operator bool() const { return m_Source != nullptr; }
    // Null for no sprite. A picture that comes in styles gives the one of the styles worn now.
    const SpriteSource* Source() const { return m_Source ? &m_Source->Worn() : nullptr; }
    std::string_view Name() const { return m_Source ? m_Source->Name : std::string_view(); }

    // The same picture with every colour replaced by the mean of its red, green and blue.
    Sprite Greyed() const { return {m_Source, true}; }
    bool IsGrey() const { return m_IsGrey; }

    bool operator==(const Sprite&) const = default;

private:
    friend class SpriteLibrary;

    Sprite(const SpriteSource* source, bool isGrey) : m_Source(source), m_IsGrey(isGrey) {}

    const SpriteSource* m_Source = nullptr;
    bool m_IsGrey = false;
};

void ReadValue(Sprite& value, const ContentNode& node, const ReadContext&);

class SpriteLibrary : public System {
public:
    SpriteLibrary();

    // No sprite if there is none of that name. Styles are found by their full name too.
    Sprite Find(std::string_view name) const;
    // Those that are rendered from a model, by name.
    std::vector<Sprite> Portraits() const;

private:
    SpriteSource& Add(const std::string& name);

    TextMap<SpriteSource> m_Sources;
};

}  // namespace engine
