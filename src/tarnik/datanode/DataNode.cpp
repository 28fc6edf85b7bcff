/*
 * Builds and takes apart the tree of data nodes, drawing each node from the reference pool. A
 * lookup compares names among direct children only, and GetOrAddChild makes the child when the
 * lookup finds none. Releasing a node clears its data and its children too, so removing one child
 * takes its whole branch with it.
 */
#include "tarnik/datanode/DataNode.h"

namespace tarnik {
namespace {

bool IsValidName(std::string_view name) {
    return !name.empty() && name.find_first_of(IDataNode::PathSplitSeparator) == name.npos;
}

void Release(IDataNode* node) {
    // The cast holds because m_Childs is filled only by GetOrAddChild, with nodes from
    // DataNode::Create.
    ReferencePool::Release(static_cast<DataNode*>(node));
}

}  // namespace

DataNode* DataNode::Create(std::string_view name, IDataNode* parent) {
    Require(IsValidName(name), "Name of data node is invalid.");
    auto* node = ReferencePool::Acquire<DataNode>();
    node->m_Name = name;
    node->m_Parent = parent;
    return node;
}

void DataNode::Clear() {
    m_Name.clear();
    m_Parent = nullptr;
    IDataNode::Clear();
}

std::string IDataNode::FullName() const {
    // Names are joined with the first separator, the dot, whichever one the caller used: a node
    // reached by "World1/Oven" still ends in "World1.Oven".
    return m_Parent ? m_Parent->FullName() + PathSplitSeparator.front() + m_Name : m_Name;
}

Ref<IDataNode> IDataNode::GetChild(int index) const {
    return HasChild(index) ? m_Childs[index] : nullptr;
}

Ref<IDataNode> IDataNode::GetChild(std::string_view name) const {
    Require(IsValidName(name), "Name is invalid.");
    for (IDataNode* child : m_Childs) {
        if (child->m_Name == name) return child;
    }
    return nullptr;
}

IDataNode* IDataNode::GetOrAddChild(std::string_view name) {
    if (IDataNode* child = GetChild(name)) return child;
    return m_Childs.emplace_back(DataNode::Create(name, this));
}

void IDataNode::Clear() {
    ReferencePool::ReleaseIfHeld(m_Data);
    // One at a time: a record that is released may remove nodes itself.
    while (!m_Childs.empty()) Remove(m_Childs.front());
}

std::string IDataNode::ToString() const {
    return Format("{0}: {1}", FullName(), ToDataString());
}

std::string IDataNode::ToDataString() const {
    return m_Data ? Format("[{0}] {1}", m_Data->ValueType().Name, *m_Data) : "<Null>";
}

void IDataNode::Remove(IDataNode* child) {
    // A null or a node that is no longer listed erases nothing, so it is not released.
    if (std::erase(m_Childs, child) > 0) Release(child);
}

std::vector<IDataNode*> IDataNode::ChildrenHolding(const Type& type) const {
    std::vector<IDataNode*> children = m_Childs;
    std::erase_if(children, [&](const IDataNode* child) { return !child->m_Data || child->m_Data->GetType() != type; });
    return children;
}

}  // namespace tarnik
