// A node of the tree in which the game's records hang. It owns its children and at most one variable, and releases them
// when it lets go of them. Its full name doubles as a key of the save.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tarnik/utility/Cast.h"
#include "tarnik/utility/TarnikException.h"
#include "tarnik/variable/Variable.h"

namespace tarnik {

class IDataNode {
public:
    // These cut a path into names, so no name holds one.
    static constexpr std::string_view PathSplitSeparator = "./\\";

    virtual ~IDataNode() = default;

    const std::string& Name() const { return m_Name; }
    // "<Root>.World1.Oven"
    std::string FullName() const;
    Ref<IDataNode> Parent() const { return m_Parent; }
    int ChildCount() const { return static_cast<int>(m_Childs.size()); }

    Ref<Variable> GetData() const { return m_Data; }
    void SetData(Variable* data) { StoreVariable(m_Data, data); }

    // Throws for data of another type.
    template <class T>
    Ref<T> GetData() const {
        return CheckedCast<T>(m_Data);
    }

    bool HasChild(int index) const { return index >= 0 && index < ChildCount(); }
    bool HasChild(std::string_view name) const { return GetChild(name); }
    Ref<IDataNode> GetChild(int index) const;
    Ref<IDataNode> GetChild(std::string_view name) const;
    IDataNode* GetOrAddChild(std::string_view name);
    void RemoveChild(int index) { Remove(GetChild(index)); }
    void RemoveChild(std::string_view name) { Remove(GetChild(name)); }

    std::vector<IDataNode*> GetAllChild() const { return m_Childs; }
    void GetAllChild(std::vector<IDataNode*>* results) const { EmptiedResults(results) = m_Childs; }

    // The children whose data is exactly a T.
    template <class T>
    std::vector<IDataNode*> GetAllChild() const {
        return ChildrenHolding(TypeOf<T>());
    }

    // Adds their data to the list.
    template <class T, class Filter>
    void GetAllChildData(std::vector<T*>* results, Filter filter) const {
        Require(results, "Results is invalid.");
        for (const IDataNode* child : GetAllChild<T>()) {
            T* data = static_cast<T*>(child->m_Data);
            if (filter(*data)) results->push_back(data);
        }
    }

    template <class T>
    void GetAllChildData(std::vector<T*>* results) const {
        GetAllChildData(results, [](const T&) { return true; });
    }

    // Releases the data and the children. The node keeps its name and its place.
    void Clear();

    std::string ToString() const;
    std::string ToDataString() const;

protected:
    std::string m_Name;
    IDataNode* m_Parent = nullptr;

private:
    void Remove(IDataNode* child);
    std::vector<IDataNode*> ChildrenHolding(const Type& type) const;

    Variable* m_Data = nullptr;
    std::vector<IDataNode*> m_Childs;
};

}  // namespace tarnik
