// Makes the game's components, procedures, data modules and tables known to content.
#pragma once

namespace game {

void RegisterGameTypes();

// One for each folder.
void RegisterCommonTypes();
void RegisterShellTypes();
void RegisterMonetizationTypes();
void RegisterWorldTypes();
void RegisterCharacterTypes();
void RegisterProgressionTypes();
void RegisterUITypes();
void RegisterDebugTypes();

}  // namespace game
