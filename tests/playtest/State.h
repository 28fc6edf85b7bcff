// What the `state` command prints.
#pragma once

#include <string>

namespace playtest {

class Driver;

// One line of JSON.
std::string StateOf(Driver& driver);

}  // namespace playtest
