/*
 * Builds a tree of scene objects from a definition in two passes. Apply walks the definition,
 * creating objects and attaching components, while NoteFields queues the field values in
 * m_Pending. ReadFields then reads what is left in that queue, when each object that a path can
 * name exists. Used templates are applied to the same node before the definition's own keys, so
 * the user's values replace the template's.
 */
#include "engine/content/PrototypeBuilder.h"

#include "base/Format.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Fields.h"
#include "engine/content/Substitution.h"
#include "engine/scene/ObjectAssembly.h"

namespace engine {
namespace {

// Makes every object and component first and reads the fields afterwards, since a reference may point anywhere.
class PrototypeBuilder {
public:
    explicit PrototypeBuilder(ContentLibrary& library) : m_Library(library) {}

    // Applies a definition on top of whatever the node already has; keys that are absent leave it
    // alone. `fileRoot` is where paths beginning with "/" start.
    void Apply(const ContentNode& definition, SceneObject& node, SceneObject& fileRoot) {
        definition.AllowKeys({"name", "use", "with", "params", "active", "layer", "position", "rotation", "scale",
                              "parts", "rect", "components", "children", "override", "repeat"});
        if (definition["use"]) Use(definition["use"], definition["with"], node);
        if (const auto& name = definition["name"]) node.Name = name.Text();
        if (const auto& active = definition["active"]) node.SetActive(active.AsBool());
        // Reaches the objects that are already below the node, such as those of the used template;
        // this definition's own children come later.
        if (const auto& layer = definition["layer"]) ChangeLayer(node, node.Layer, LayerNamed(layer.Text()));
        if (const auto& position = definition["position"]) node.SetLocalPosition(position.AsVec3());
        if (const auto& rotation = definition["rotation"]) node.SetLocalEulerAngles(rotation.AsVec3());
        if (const auto& scale = definition["scale"]) node.SetLocalScale(scale.AsVec3());

        if (const auto& rect = definition["rect"]) NoteFields(node, "RectTransform", rect, rect.Entries(), fileRoot);
        if (const auto& parts = definition["parts"]) {
            // `parts` is short for the field Parts of a MeshRenderer. It shares the queue with
            // `components`, which is noted afterwards and so wins if it gives Parts too.
            const ContentEntry field{"Parts", parts};
            NoteFields(node, "MeshRenderer", parts, {&field, 1}, fileRoot);
        }
        for (const auto& [key, fields] : definition["components"].Entries()) {
            NoteFields(node, key, fields, fields.Entries(), fileRoot);
        }

        for (const ContentNode& child : definition["children"].Items()) AddChildren(child, node, fileRoot);
        // Overrides come after the children, so they can reach both the template's objects and
        // those added here. They keep the current fileRoot, so "/" paths in them start from the
        // file that wrote the override.
        for (const auto& [path, changes] : definition["override"].Entries()) {
            const Ref<SceneObject> target = node.Find(path);
            if (!target) changes.Fail(Format("expected an object '{0}' to override below '{1}'", path, node.Name));
            Apply(changes, *target, fileRoot);
        }
    }

    void ReadFields() {
        Fields fields;
        for (const Pending& pending : m_Pending) {
            Component& component = *pending.Target;
            fields.Of(component);
            for (const auto& [entry, fileRoot] : pending.Values) {
                // Enabled belongs to the component itself and is not looked up among its described
                // fields.
                if (entry.Key == "Enabled") {
                    component.SetEnabled(entry.Value.AsBool());
                } else {
                    fields.Read(entry, {&component.Node(), fileRoot});
                }
            }
            // Checked only after the values of template and user are merged, so a template may
            // leave a required field for its user to fill.
            fields.CheckRequired(pending.Place);
        }
    }

private:
    struct Pending {
        Component* Target;
        ContentNode Place;
        // Each value keeps the root of the file that wrote it, since one component can collect
        // values from several files.
        std::vector<std::pair<ContentEntry, SceneObject*>> Values;
    };

    void Use(const ContentNode& use, const ContentNode& with, SceneObject& node) {
        const std::string& path = use.Text();
        if (std::ranges::find(m_Using, path) != m_Using.end()) {
            // A row inside a panel inside a row is no cycle: only a template that keeps coming back is.
            constexpr int MostNestedUses = 8;
            // The count is taken before this use is pushed: eight nested uses of one path pass and
            // the ninth fails.
            if (std::ranges::count(m_Using, path) >= MostNestedUses) use.Fail(Format("'{0}' uses itself", path));
        }
        // "ui/Button" gives "Button"; without a slash, rfind returns npos, adding 1 wraps to 0 and
        // the whole path is the name. A `name` in the template or in its user still replaces it.
        if (node.Name.empty()) node.Name = path.substr(path.rfind('/') + 1);
        m_Using.push_back(path);
        // The node becomes the file root for the template, so the template's "/" paths stay within
        // its own objects.
        Apply(m_Library.Expand(use, with), node, node);
        m_Using.pop_back();
    }

    void AddChildren(const ContentNode& definition, SceneObject& parent, SceneObject& fileRoot) {
        const ContentNode& repeat = definition["repeat"];
        if (!repeat) return Apply(definition, ObjectAssembly::NewChild(parent, ""), fileRoot);

        repeat.AllowKeys({"count", "step"});
        const Vec3 step = repeat["step"] ? repeat["step"].AsVec3() : Vec3(0);
        for (int i = 0, count = repeat.Require("count").AsInt(); i < count; ++i) {
            SceneObject& child = ObjectAssembly::NewChild(parent, "");
            // The substituted definition still holds `repeat`, which Apply accepts and ignores.
            Apply(Substitution::WithIndex(definition, i), child, fileRoot);
            // The step is added to the position that the definition gave. With x = 1, a step of 2
            // and a count of 3, the children stand at 1, 3 and 5.
            child.SetLocalPosition(child.LocalPosition() + step * static_cast<float>(i));
        }
    }

    // Objects further inside that chose a layer of their own keep it.
    static void ChangeLayer(SceneObject& node, int from, int to) {
        // An object on another layer ends the descent, so everything below it stays unchanged as
        // well.
        if (node.Layer != from) return;
        node.Layer = to;
        for (SceneObject* child : node.Children()) ChangeLayer(*child, from, to);
    }

    // A later value replaces an earlier one unread, so a template may name a child that only its users have.
    void NoteFields(SceneObject& node, const std::string& key, const ContentNode& place,
                    std::span<const ContentEntry> entries, SceneObject& fileRoot) {
        // The slot is an index, which stays valid as m_Pending grows. The key keeps its "#"
        // suffix, so "Sound" and "Sound#2" on one node are separate components, both of the type
        // "Sound".
        const auto [slot, isNew] = m_PendingIndex.try_emplace({&node, key}, m_Pending.size());
        if (isNew) m_Pending.push_back({&Attach(node, key.substr(0, key.find('#')), place)});
        Pending& pending = m_Pending[slot->second];
        pending.Place = place;
        for (const ContentEntry& entry : entries) {
            // Values are replaced whole: a later list or map is not merged with the earlier one.
            std::erase_if(pending.Values, [&](const auto& value) { return value.first.Key == entry.Key; });
            pending.Values.emplace_back(entry, &fileRoot);
        }
    }

    static Component& Attach(SceneObject& node, const std::string& typeName, const ContentNode& place) {
        const Type* type = Types::FindByName(typeName);
        if (!type) place.Fail(Format("expected a component, but none is named '{0}'", typeName));
        // An error from attaching is raised again at the content that asked for the component.
        try {
            return ObjectAssembly::Attach(node, *type);
        } catch (const Error& fault) {
            place.Fail(fault.what());
        }
    }

    ContentLibrary& m_Library;
    std::vector<std::string> m_Using;
    std::vector<Pending> m_Pending;
    std::map<std::pair<SceneObject*, std::string>, size_t> m_PendingIndex;
};

}  // namespace

// Apply must finish before ReadFields, and Finish sees the tree with its fields read. If a step
// throws, the unique_ptr destroys the unfinished tree.
std::unique_ptr<SceneObject> BuildPrototype(ContentLibrary& library, std::string_view name,
                                            const ContentNode& definition) {
    std::unique_ptr<SceneObject> root = ObjectAssembly::NewRoot(std::string(name));
    PrototypeBuilder builder(library);
    builder.Apply(definition, *root, *root);
    builder.ReadFields();
    ObjectAssembly::Finish(*root);
    return root;
}

}  // namespace engine
