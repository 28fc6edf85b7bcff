/*
 * Maps layer names to numbers through a table of 32 slots, one for each bit of a LayerMask.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/Error.h"
#include "base/Format.h"
#include "base/RunState.h"

namespace engine {
namespace {

struct LayerNames : std::array<std::string, 32> {
    LayerNames() {
        at(DefaultLayer) = "Default";
        at(UILayer) = "UI";
    }
};

}  // namespace

int LayerNamed(std::string_view name) {
    LayerNames& names = base::RunState<LayerNames>();
    auto found = std::ranges::find(names, name);
    // A new name takes the lowest free slot: the first gets 1, and the fifth gets 6 because UI
    // holds 5.
    if (found == names.end()) found = std::ranges::find(names, "");
    if (found == names.end()) throw base::Error(base::Format("No layer is left for '{0}'.", name));
    *found = name;
    return static_cast<int>(found - names.begin());
}

}  // namespace engine
