/*
 * Turns content nodes into typed values and runs the field lists that a Describe builds. Add
 * stores a pointer to a member together with the codec for its type; Read finds the field by its
 * key and lets the codec call the matching ReadValue. CheckRequired relies on what Read has
 * marked, so it comes after the last Read. CopyFrom and RemapAll go through the same codecs, using
 * a CopyMap to turn references towards the copy. The list points into the record, which must stay
 * in place while the list is in use.
 */
#include "engine/content/Fields.h"

#include "base/Format.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

template <class Range>
std::string NamesIn(const Range& named) {
    std::string names;
    for (const auto& each : named) names += Format(names.empty() ? "{0}" : ", {0}", each.Name);
    return names;
}

}  // namespace

void ReadValue(bool& value, const ContentNode& node, const ReadContext&) {
    value = node.AsBool();
}

void ReadValue(int& value, const ContentNode& node, const ReadContext&) {
    value = node.AsInt();
}

void ReadValue(int64_t& value, const ContentNode& node, const ReadContext&) {
    // Parsed as a 64-bit number first; AsInt gets only the text that ParseNumber does not accept.
    const std::optional<int64_t> number = ParseNumber<int64_t>(node.Text());
    value = number ? *number : node.AsInt();
}

void ReadValue(float& value, const ContentNode& node, const ReadContext&) {
    value = node.AsFloat();
}

void ReadValue(double& value, const ContentNode& node, const ReadContext&) {
    value = node.AsDouble();
}

void ReadValue(std::string& value, const ContentNode& node, const ReadContext&) {
    value = node.Text();
}

void ReadValue(Vec2& value, const ContentNode& node, const ReadContext&) {
    value = node.AsVec2();
}

void ReadValue(Vec3& value, const ContentNode& node, const ReadContext&) {
    value = node.AsVec3();
}

void ReadValue(Vec4& value, const ContentNode& node, const ReadContext&) {
    value = node.AsVec4();
}

void ReadValue(Color& value, const ContentNode& node, const ReadContext&) {
    value = node.AsColor();
}

void ReadValue(Template& value, const ContentNode& node, const ReadContext&) {
    // Null leaves the template empty and a map is kept unchecked; anything else must pass as a
    // path now, though its prototype is built only on demand.
    if (node && !node.IsMap()) Engine::Current().Content().CheckPath(node);
    value = Template(node);
}

void ReadValue(ContentNode& value, const ContentNode& node, const ReadContext&) {
    value = node;
}

// Null clears the reference, a map points it at the library's prototype, and other content is a
// path among objects that must already exist.
void ReadValue(Ref<SceneObject>& value, const ContentNode& node, const ReadContext& context) {
    if (!node) {
        value = nullptr;
    } else if (node.IsMap()) {
        node.AllowKeys({"template"});
        value = &Engine::Current().Content().Prototype(node.Require("template"));
    } else {
        // A table has no Self to start from, so only the map form can work there.
        if (!context.Self) node.FailExpecting("{template: <path>}");
        const std::string_view path = node.Text();
        // "/Body/Arm" is looked up as "Body/Arm" from the file's root, while "Arm" is looked up
        // from Self.
        value = path.starts_with('/') ? context.FileRoot->Find(path.substr(1)) : context.Self->Find(path);
        if (!value) node.FailExpecting(Format("the path of an object, seen from '{0}'", context.Self->Path()));
    }
}

int64_t ReadEnum(EnumNames names, bool isFlags, const ContentNode& node) {
    if (isFlags && node.IsList()) {
        int64_t flags = 0;
        // Names with the values 1 and 4 combine to 5, and an empty list gives 0. Items are read
        // with isFlags off, so a list inside the list is refused.
        for (const ContentNode& item : node.Items()) flags |= ReadEnum(names, false, item);
        return flags;
    }
    const std::optional<int64_t> value = node.IsScalar() ? ValueIn(names, node.Text()) : std::nullopt;
    if (!value) node.FailExpecting("one of " + NamesIn(names));
    return *value;
}

// Null means that the original is not among the copied objects; Remap then leaves the reference as
// it was.
Object* CopyOf(const Object* original, const CopyMap& copies) {
    const auto found = copies.find(original);
    return found == copies.end() ? nullptr : found->second;
}

void Fields::Add(std::string_view name, void* value, const Codec& codec, bool isRequired) {
    m_Fields.push_back({name, value, &codec, isRequired});
}

void Fields::Read(const ContentEntry& entry, const ReadContext& context) {
    const auto field = std::ranges::find(m_Fields, entry.Key, &Field::Name);
    if (field == m_Fields.end()) {
        entry.Value.Fail(Format("unknown field '{0}'; expected one of: {1}", entry.Key, NamesIn(m_Fields)));
    }
    field->Kind->Read(field->Value, entry.Value, context);
    // A null is still handed to the codec, which may clear the value with it, but it does not
    // satisfy a required field.
    field->IsGiven = static_cast<bool>(entry.Value);
}

void Fields::CheckRequired(const ContentNode& place) const {
    for (const Field& field : m_Fields) {
        if (field.IsRequired && !field.IsGiven) place.Fail(Format("expected a value for '{0}'", field.Name));
    }
}

void Fields::ReadAll(const ContentNode& node, const ReadContext& context) {
    for (const ContentEntry& entry : node.Entries()) Read(entry, context);
    CheckRequired(node);
}

// Fields are paired by position, so both lists must come from the same Describe, naming the same
// fields in the same order.
void Fields::CopyFrom(const Fields& original, const CopyMap& copies) {
    for (size_t i = 0; i < m_Fields.size(); ++i) {
        m_Fields[i].Kind->Copy(m_Fields[i].Value, original.m_Fields.at(i).Value, copies);
    }
}

void Fields::RemapAll(const CopyMap& copies) {
    // The null original makes the codec skip the assignment. This suits a record nested in a value
    // that has already been copied whole.
    for (const Field& field : m_Fields) field.Kind->Copy(field.Value, nullptr, copies);
}

}  // namespace engine
