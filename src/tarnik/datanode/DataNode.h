// A data node as the reference pool sees it. Its users know it only as an IDataNode.
#pragma once

#include "tarnik/datanode/IDataNode.h"

namespace tarnik {

class DataNode final : public IReference, public IDataNode {
public:
    static DataNode* Create(std::string_view name, IDataNode* parent);

    // Unlike IDataNode::Clear, this also forgets the name and the parent.
    void Clear() override;
};

}  // namespace tarnik
