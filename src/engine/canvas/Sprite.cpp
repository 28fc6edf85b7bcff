/*
 * Collects the sprites from image files and content documents under unique names, and picks the
 * variant that fits the styles being worn. The library links each name with an '@' to its plain
 * sprite, and Worn later chooses among these links. Sprites and links point into m_Sources, so its
 * entries must stay where they are.
 */
#include "engine/canvas/Sprite.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Styles.h"

namespace engine {

void SpriteSource::Describe(Fields& fields) {
    fields.Required("model", Model);
    fields.Optional("angles", Angles);
    fields.Optional("size", Size);
    fields.Optional("zoom", Zoom);
    fields.Optional("focus", Focus);
}

const SpriteSource& SpriteSource::Worn() const {
    // Most lookups can end here: without variants there is nothing to choose or to remember.
    if (Styled.empty()) return *this;
    const Styles& styles = SystemOf<Styles>();
    // The choice is kept until the version of the styles changes. The order of the worn styles
    // decides: with gold worn before winter, a sprite that has both shows gold, and one that has
    // neither shows itself.
    if (m_WornVersion != styles.Version()) {
        m_WornVersion = styles.Version();
        m_Worn = this;
        for (const std::string& style : styles.Worn()) {
            const auto found = std::ranges::find(Styled, style, &std::pair<std::string, const SpriteSource*>::first);
            if (found == Styled.end()) continue;
            m_Worn = found->second;
            break;
        }
    }
    return *m_Worn;
}

Sprite Sprite::Named(std::string_view name) {
    const Sprite sprite = SystemOf<SpriteLibrary>().Find(name);
    if (!sprite) throw ContentError(Format("There is no sprite '{0}'.", name));
    return sprite;
}

void ReadValue(Sprite& value, const ContentNode& node, const ReadContext&) {
    // A missing node or an empty text means no sprite; only a name that is not found is an error.
    const bool isNamed = node && !node.Text().empty();
    value = isNamed ? SystemOf<SpriteLibrary>().Find(node.Text()) : Sprite();
    if (isNamed && !value) node.FailExpecting("the name of a sprite");
}

SpriteLibrary::SpriteLibrary() : System(Phase::Never) {
    ContentLibrary& content = Engine::Current().Content();
    for (const char* ending : {".svg", ".png"}) {
        for (const std::string& path : content.List("sprites", ending)) {
            // The folder is dropped from the name, so files with the same name in two folders, or
            // as .svg and .png, clash in Add.
            Add(path.substr(path.rfind('/') + 1)).File = path + ending;
        }
    }
    for (const std::string& path : content.List("sprites")) {
        for (const auto& [name, picture] : content.Document(path).Entries()) ReadValue(Add(name), picture, {});
    }
    // Linking waits until all the sources are in, as a style may come before its plain sprite.
    // "tree@winter" is listed under "tree" as "winter", and can still be found by its full name.
    for (auto& [name, source] : m_Sources) {
        const size_t at = name.find('@');
        if (at == name.npos) continue;
        const auto plain = m_Sources.find(std::string_view(name).substr(0, at));
        if (plain == m_Sources.end())
            throw ContentError(
                Format("The sprite '{0}' is a style of '{1}', which there is not.", name, name.substr(0, at)));
        plain->second.Styled.emplace_back(name.substr(at + 1), &source);
    }
}

Sprite SpriteLibrary::Find(std::string_view name) const {
    const auto found = m_Sources.find(name);
    return found == m_Sources.end() ? Sprite() : Sprite(&found->second, false);
}

std::vector<Sprite> SpriteLibrary::Portraits() const {
    std::vector<Sprite> portraits;
    for (const auto& [name, source] : m_Sources) {
        // Sources made from image files are given only a name and a file, so the model tells the
        // portraits apart.
        if (source.Model) portraits.push_back(Sprite(&source, false));
    }
    std::ranges::sort(portraits, {}, &Sprite::Name);
    return portraits;
}

SpriteSource& SpriteLibrary::Add(const std::string& name) {
    // An existing entry is left untouched, so a duplicate is reported rather than replacing the
    // first.
    const auto [slot, isNew] = m_Sources.try_emplace(name);
    if (!isNew) throw ContentError(Format("Two sprites are named '{0}'.", name));
    slot->second.Name = name;
    return slot->second;
}

}  // namespace engine
