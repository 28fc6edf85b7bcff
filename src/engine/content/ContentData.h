// The inside of a ContentNode, for the two classes that make nodes.
#pragma once

#include <optional>

#include "engine/content/ContentNode.h"

namespace engine {

struct ContentNode::Data {
    ContentNode::Kind Kind = Kind::Null;
    std::shared_ptr<const std::string> File;
    int Line = 0;
    bool IsQuoted = false;
    std::string Text;
    std::vector<ContentNode> Items;
    std::vector<ContentEntry> Entries;

    // Worked out when the node is made.
    uint64_t Hash = 0;
    bool HasDollar = false;
};

// The value of "1 + 2 * (3 - 4) / 5"; nothing for any other text.
std::optional<double> EvaluateArithmetic(std::string_view text);

}  // namespace engine
