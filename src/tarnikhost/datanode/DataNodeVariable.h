// The base of the game's records. Each hangs on a node of the data tree, which owns it; the node's full name is the
// stem of the record's keys in the save.
#pragma once

#include "tarnikhost/persistence/SavedValues.h"

namespace tarnikhost {

class DataNodeVariable : public Variable {
public:
    // The key may be a path. Without a parent it starts at the root. A record that was there is released.
    template <class T>
    static T* Create(std::string_view key, IDataNode* parentNode = nullptr) {
        T* record = ReferencePool::Acquire<T>();
        record->Hang(key, parentNode);
        return record;
    }

    const std::string& Key() const { return saveKey; }
    Ref<IDataNode> SelfDataNode() const { return m_SelfDataNode; }
    Ref<IDataNode> ParentDataNode;

    virtual std::string ToDataString() const { return saveKey; }
    virtual void Load() {}

    std::string ToString() const override { return ToDataString(); }
    const Type& ValueType() const override { return GetType(); }
    UserData BoxedValue() const override { return {}; }
    void SetBoxedValue(const UserData&) override {}
    void Clear() override { ParentDataNode = m_SelfDataNode = nullptr; }

private:
    void Hang(std::string_view key, IDataNode* parentNode) {
        saveKey = key;
        ParentDataNode = parentNode;
        m_SelfDataNode = &saved::NodeAt(key, parentNode);
        m_SelfDataNode->SetData(this);
    }

    std::string saveKey;
    Ref<IDataNode> m_SelfDataNode;
};

}  // namespace tarnikhost
