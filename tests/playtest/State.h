// What the `state` and `audit` commands print.
#pragma once

#include <string>
#include <vector>

namespace playtest {

class Driver;

// One line of JSON.
std::string StateOf(Driver& driver);

// The name of the form that keeps the player from the restaurant until it is answered, the topmost, or nothing.
std::string ModalForm();

// What the save shows that no frame of play may leave behind: a negative wallet, a pad or level paid past its price,
// or a price paid in full for something that was not given. Empty when the books balance.
std::vector<std::string> FaultsInTheBooks();

}  // namespace playtest
