// The module that holds the source of the debug menu's entries.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tarnik/reference/IReference.h"

namespace tarnik {

// A debug menu entry: a text and the action that belongs to it. Create takes it from the reference
// pool, so it goes back there rather than being deleted.
struct DebugInfo final : IReference {
    static DebugInfo* Create(std::string content, std::function<void()> action);
    void Clear() override;

    std::string Content;
    std::function<void()> Action;
};

class IDebugHelper {
public:
    virtual ~IDebugHelper() = default;
    virtual void InitDebugInfo() = 0;
    virtual std::vector<DebugInfo*> GetDebugInfoList() const = 0;
};

class IDebuggerManager {
public:
    virtual ~IDebuggerManager() = default;
    // A null helper throws, so one that is set can be replaced but not taken away.
    virtual void SetDebugHelper(IDebugHelper* helper) = 0;
    virtual std::vector<DebugInfo*> GetDebugInfoList() const = 0;

    bool IsOpen = false;
    bool IsHide = false;
};

}  // namespace tarnik
