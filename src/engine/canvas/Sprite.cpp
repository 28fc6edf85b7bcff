#include "engine/canvas/Sprite.h"

#include "base/Format.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"

namespace engine {

void SpriteSource::Describe(Fields& fields) {
    fields.Required("model", Model);
    fields.Optional("angles", Angles);
    fields.Optional("size", Size);
    fields.Optional("zoom", Zoom);
    fields.Optional("focus", Focus);
}

Sprite Sprite::Named(std::string_view name) {
    const Sprite sprite = SystemOf<SpriteLibrary>().Find(name);
    if (!sprite) throw ContentError(Format("There is no sprite '{0}'.", name));
    return sprite;
}

void ReadValue(Sprite& value, const ContentNode& node, const ReadContext&) {
    const bool isNamed = node && !node.Text().empty();
    value = isNamed ? SystemOf<SpriteLibrary>().Find(node.Text()) : Sprite();
    if (isNamed && !value) node.FailExpecting("the name of a sprite");
}

SpriteLibrary::SpriteLibrary() : System(Phase::Never) {
    ContentLibrary& content = Engine::Current().Content();
    for (const char* ending : {".svg", ".png"}) {
        for (const std::string& path : content.List("sprites", ending)) {
            Add(path.substr(path.rfind('/') + 1)).File = path + ending;
        }
    }
    for (const std::string& path : content.List("sprites")) {
        for (const auto& [name, picture] : content.Document(path).Entries()) ReadValue(Add(name), picture, {});
    }
}

Sprite SpriteLibrary::Find(std::string_view name) const {
    const auto found = m_Sources.find(name);
    return found == m_Sources.end() ? Sprite() : Sprite(&found->second, false);
}

SpriteSource& SpriteLibrary::Add(const std::string& name) {
    const auto [slot, isNew] = m_Sources.try_emplace(name);
    if (!isNew) throw ContentError(Format("Two sprites are named '{0}'.", name));
    slot->second.Name = name;
    return slot->second;
}

}  // namespace engine
