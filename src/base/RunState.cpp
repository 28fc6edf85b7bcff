/*
 * Keeps a stack of reset functions and runs them in reverse order of registration.
 */
#include "base/RunState.h"

#include <vector>

namespace base {
namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

void AtRunEnd(void (*reset)()) {
    Resets().push_back(reset);
}

void ResetRunState() {
    while (!Resets().empty()) {
        // Taken off before the call, as a reset may register another, which the loop then runs
        // too.
        const auto reset = Resets().back();
        Resets().pop_back();
        reset();
    }
}

}  // namespace base
