/*
 * Turns an event value into text, whichever of its types it holds.
 */
#include "engine/services/Analytics.h"

#include "base/Format.h"

namespace engine {

std::string TextOf(const EventValue& value) {
    return std::visit([](const auto& held) { return base::ToText(held); }, value);
}

}  // namespace engine
