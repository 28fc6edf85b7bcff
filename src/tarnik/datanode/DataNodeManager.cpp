/*
 * Owns the root of the data-node tree and resolves paths in it. Walk cuts a path into names and
 * hands each to a step, which either looks a child up or adds it. Reads and removals use the first
 * kind and SetData the second, so a read never creates a node, while a write creates the whole
 * missing branch.
 */
#include "tarnik/Modules.h"
#include "tarnik/datanode/DataNode.h"
#include "tarnik/datanode/IDataNodeManager.h"

namespace tarnik {
namespace {

constexpr std::string_view RootName = "<Root>";

class DataNodeManager final : public TarnikModule, public IDataNodeManager {
public:
    void Update(float, float) override {}

    void Shutdown() override {
        // Records may still look up nodes while they are released.
        if (m_Root) Clear();
        ReferencePool::ReleaseIfHeld(m_Root);
    }

    Ref<IDataNode> Root() const override { return m_Root; }

private:
    Ref<DataNode> m_Root = DataNode::Create(RootName, nullptr);
};

// Follows the names of the path, skipping empty ones, for as long as `step` finds a node.
template <class Step>
IDataNode* Walk(IDataNode* node, std::string_view path, Step step) {
    while (node && !path.empty()) {
        const std::string_view name = path.substr(0, path.find_first_of(IDataNode::PathSplitSeparator));
        if (!name.empty()) node = step(*node, name);
        // Drops the name and the separator behind it. The last name has none: for "Oven" the
        // minimum of 5 and 4 is 4, which ends the loop. "World1//Oven" gives World1, an empty name
        // that is skipped, then Oven.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
    }
    return node;
}

}  // namespace

Ref<IDataNode> IDataNodeManager::GetNode(std::string_view path, IDataNode* node) const {
    // An empty path takes no step, so it gives the start node itself.
    return Walk(node ? node : &*Root(), path, [](IDataNode& at, std::string_view name) { return at.GetChild(name); });
}

IDataNode* IDataNodeManager::GetOrAddNode(std::string_view path, IDataNode* node) {
    return Walk(node ? node : &*Root(), path,
                [](IDataNode& at, std::string_view name) { return at.GetOrAddChild(name); });
}

void IDataNodeManager::RemoveNode(std::string_view path, IDataNode* node) {
    const Ref<IDataNode> removed = GetNode(path, node);
    if (removed && removed->Parent()) removed->Parent()->RemoveChild(removed->Name());
}

Ref<Variable> IDataNodeManager::GetData(std::string_view path, IDataNode* node) const {
    // A node that exists without data gives an empty Ref; only a missing node throws.
    if (const Ref<IDataNode> found = GetNode(path, node)) return found->GetData();
    throw TarnikException(
        Format("Data node is not exist, path '{0}', node '{1}'.", path, node ? node->FullName() : ""));
}

void IDataNodeManager::SetData(std::string_view path, Variable* data, IDataNode* node) {
    GetOrAddNode(path, node)->SetData(data);
}

void RegisterDataNodeModule() {
    RegisterModule<IDataNodeManager, DataNodeManager>("DataNode");
}

}  // namespace tarnik
