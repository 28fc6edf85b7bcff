// Where the content and the save are, unless the player says otherwise.
#pragma once

#include <string>

namespace app {

// Found from the program's own place, installed or in a build folder. Throws if there is none.
std::string DefaultContentFolder();

// In the user's data folder.
std::string DefaultSavePath();

}  // namespace app
