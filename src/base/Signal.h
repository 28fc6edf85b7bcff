// An ordered list of listeners. A call reaches those that were listening when it began, so they may add and remove
// listeners or raise the signal again.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "base/Delegate.h"

namespace base {

template <class... Args>
class Signal {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener listener) { m_Listeners.push_back(listener); }

    // Removes the last one that is equal, if any.
    void Remove(Listener listener) {
        const auto found = std::find(m_Listeners.rbegin(), m_Listeners.rend(), listener);
        if (found != m_Listeners.rend()) m_Listeners.erase(std::next(found).base());
    }

    void Clear() { m_Listeners.clear(); }
    bool IsEmpty() const { return m_Listeners.empty(); }
    size_t Count() const { return m_Listeners.size(); }

    void operator()(Args... args) const {
        const size_t count = m_Listeners.size();
        if (count == 0) return;
        if (count <= CopiedOnStack) {
            std::array<Listener, CopiedOnStack> listeners;
            std::copy_n(m_Listeners.begin(), count, listeners.begin());
            for (size_t i = 0; i < count; ++i) listeners[i](args...);
        } else {
            for (const Listener& listener : std::vector(m_Listeners)) listener(args...);
        }
    }

private:
    static constexpr size_t CopiedOnStack = 8;

    std::vector<Listener> m_Listeners;
};

}  // namespace base
