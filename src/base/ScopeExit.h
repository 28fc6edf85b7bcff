// Runs an action when its scope is left, also by an exception.
#pragma once

#include <utility>

namespace base {

template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : m_Action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_Action(); }

private:
    Action m_Action;
};

}  // namespace base
