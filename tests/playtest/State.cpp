#include "playtest/State.h"

#include <nlohmann/json.hpp>

#include "base/Console.h"
#include "playtest/Driver.h"

namespace playtest {

std::string StateOf(Driver& driver) {
    nlohmann::ordered_json state;
    state["time"] = std::round(driver.Time() * 1000) / 1000;
    state["errors"] = Console::ErrorCount();
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace playtest
