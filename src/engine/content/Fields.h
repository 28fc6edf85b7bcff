// The list of a component's or record's fields, which its Describe writes once for loading, copying and checking.
//
// A field is a bool, number, string, vector, Color, named enumeration, Template, ContentNode, a Ref to a scene object
// or component, a record with a Describe of its own, or a vector or optional of these. Any other copyable type joins
// them with a ReadValue overload beside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Enum.h"
#include "engine/content/ContentNode.h"
#include "engine/content/Template.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Where paths start. Both are null in a table.
struct ReadContext {
    SceneObject* Self = nullptr;
    SceneObject* FileRoot = nullptr;
};

// From the objects and components of an original to those of its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

template <class T>
concept Described = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

void ReadValue(bool& value, const ContentNode& node, const ReadContext&);
void ReadValue(int& value, const ContentNode& node, const ReadContext&);
void ReadValue(int64_t& value, const ContentNode& node, const ReadContext&);
void ReadValue(float& value, const ContentNode& node, const ReadContext&);
void ReadValue(double& value, const ContentNode& node, const ReadContext&);
void ReadValue(std::string& value, const ContentNode& node, const ReadContext&);
void ReadValue(Vec2& value, const ContentNode& node, const ReadContext&);
void ReadValue(Vec3& value, const ContentNode& node, const ReadContext&);
void ReadValue(Vec4& value, const ContentNode& node, const ReadContext&);
void ReadValue(Color& value, const ContentNode& node, const ReadContext&);
void ReadValue(Template& value, const ContentNode& node, const ReadContext&);
void ReadValue(ContentNode& value, const ContentNode& node, const ReadContext&);
void ReadValue(Ref<SceneObject>& value, const ContentNode& node, const ReadContext& context);

int64_t ReadEnum(EnumNames names, bool isFlags, const ContentNode& node);

template <NamedEnum E>
void ReadValue(E& value, const ContentNode& node, const ReadContext&) {
    value = static_cast<E>(ReadEnum(NamesOf(value), FlagEnum<E>, node));
}

template <class T>
void ReadValue(Ref<T>& value, const ContentNode& node, const ReadContext& context) {
    Ref<SceneObject> target;
    ReadValue(target, node, context);
    value = target ? target->GetComponent<T>() : nullptr;
    if (target && !value) node.FailExpecting("an object with a " + TypeOf<T>().Name);
}

template <class T>
void ReadValue(std::vector<T>& values, const ContentNode& node, const ReadContext& context) {
    values.clear();
    for (const ContentNode& item : node.Items()) {
        T value{};
        ReadValue(value, item, context);
        values.push_back(std::move(value));
    }
}

template <class T>
void ReadValue(std::optional<T>& value, const ContentNode& node, const ReadContext& context) {
    value.reset();
    if (node) ReadValue(value.emplace(), node, context);
}

// Points the references inside a copied value at the copy. Most values hold none.
template <class T>
void Remap(T&, const CopyMap&) {}

Object* CopyOf(const Object* original, const CopyMap& copies);

template <class T>
void Remap(Ref<T>& value, const CopyMap& copies) {
    if (Object* copy = CopyOf(dynamic_cast<const Object*>(value.Get()), copies)) value = dynamic_cast<T*>(copy);
}

template <Described T>
void Remap(T& record, const CopyMap& copies);

template <class T>
void Remap(std::vector<T>& values, const CopyMap& copies) {
    if constexpr (std::is_class_v<T>) {
        for (T& value : values) Remap(value, copies);
    }
}

template <class T>
void Remap(std::optional<T>& value, const CopyMap& copies) {
    if (value) Remap(*value, copies);
}

class Fields {
public:
    // Content must give it a value other than `~`.
    template <class T>
    void Required(std::string_view name, T& value) {
        Add(name, &value, CodecOf<T>, true);
    }

    // It keeps its default unless content gives it a value.
    template <class T>
    void Optional(std::string_view name, T& value) {
        Add(name, &value, CodecOf<T>, false);
    }

    // The rest is for the loader: makes this the list of that record's fields.
    template <Described T>
    Fields& Of(T& record) {
        m_Fields.clear();
        record.Describe(*this);
        return *this;
    }

    void Read(const ContentEntry& entry, const ReadContext& context);
    void CheckRequired(const ContentNode& place) const;
    // Reads a whole map and checks it.
    void ReadAll(const ContentNode& node, const ReadContext& context);
    void CopyFrom(const Fields& original, const CopyMap& copies);
    void RemapAll(const CopyMap& copies);

private:
    struct Codec {
        void (*Read)(void* value, const ContentNode& node, const ReadContext& context);
        // Without an original it only remaps.
        void (*Copy)(void* value, const void* original, const CopyMap& copies);
    };

    struct Field {
        std::string_view Name;
        void* Value;
        const Codec* Kind;
        bool IsRequired;
        bool IsGiven = false;
    };

    template <class T>
    static constexpr Codec CodecOf = {[](void* value, const ContentNode& node, const ReadContext& context) {
                                          ReadValue(*static_cast<T*>(value), node, context);
                                      },
                                      [](void* value, const void* original, const CopyMap& copies) {
                                          if (original) *static_cast<T*>(value) = *static_cast<const T*>(original);
                                          Remap(*static_cast<T*>(value), copies);
                                      }};

    void Add(std::string_view name, void* value, const Codec& codec, bool isRequired);

    std::vector<Field> m_Fields;
};

// Also reads a row of a table, or any other data file: `ReadValue(settings, library.Document(path), {})`.
template <Described T>
void ReadValue(T& record, const ContentNode& node, const ReadContext& context) {
    Fields().Of(record).ReadAll(node, context);
}

template <Described T>
void Remap(T& record, const CopyMap& copies) {
    Fields().Of(record).RemapAll(copies);
}

}  // namespace engine
