// The scene's front of the data-node tree.
#pragma once

#include "tarnik/datanode/IDataNodeManager.h"
#include "tarnikhost/host/TarnikComponent.h"

namespace tarnikhost {

class DataNodeComponent : public TarnikComponent, public IDataNodeManager {
public:
    using IDataNodeManager::GetOrAddNode;

    Ref<IDataNode> Root() const override { return m_DataNodeManager->Root(); }

    // Also makes the variable that node's data.
    template <std::derived_from<Variable> T>
    IDataNode* GetOrAddNode(std::string_view path, T* data) {
        IDataNode* node = GetOrAddNode(path);
        node->SetData(data);
        return node;
    }

private:
    void OnWake() override { m_DataNodeManager = WakeWith<IDataNodeManager>("Data node"); }

    Ref<IDataNodeManager> m_DataNodeManager;
};

}  // namespace tarnikhost
