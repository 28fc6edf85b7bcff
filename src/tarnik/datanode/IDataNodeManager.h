// The module that owns the root of the data-node tree. Every path starts at the given node, or at the root without one.
#pragma once

#include <string_view>

#include "tarnik/datanode/IDataNode.h"

namespace tarnik {

class IDataNodeManager {
public:
    virtual ~IDataNodeManager() = default;

    virtual Ref<IDataNode> Root() const = 0;

    Ref<IDataNode> GetNode(std::string_view path, IDataNode* node = nullptr) const;
    IDataNode* GetOrAddNode(std::string_view path, IDataNode* node = nullptr);
    // Never removes the root.
    void RemoveNode(std::string_view path, IDataNode* node = nullptr);
    void Clear() { Root()->Clear(); }

    // Throws if there is no such node.
    Ref<Variable> GetData(std::string_view path, IDataNode* node = nullptr) const;
    void SetData(std::string_view path, Variable* data, IDataNode* node = nullptr);

    template <class T>
    Ref<T> GetData(std::string_view path, IDataNode* node = nullptr) const {
        return CheckedCast<T>(GetData(path, node));
    }
};

}  // namespace tarnik
