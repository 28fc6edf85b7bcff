#include "playtest/State.h"

#include <nlohmann/json.hpp>

#include "base/Console.h"
#include "engine/canvas/Pointer.h"
#include "engine/scene/Engine.h"
#include "playtest/Driver.h"

namespace playtest {

std::string StateOf(Driver& driver) {
    nlohmann::ordered_json state;
    state["time"] = std::round(driver.Time() * 1000) / 1000;
    state["buttons"] = nlohmann::json::array();
    for (const Pointer::Tappable& button : SystemOf<Pointer>().TappableControls()) {
        state["buttons"].push_back(button.Control->Node().Name);
    }
    state["labels"] = SystemOf<CanvasSystem>().VisibleTexts();
    state["errors"] = Console::ErrorCount();
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace playtest
