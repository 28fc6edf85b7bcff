// How the choices of a station's level are presented: the picture's key, and the bonus in words.
#pragma once

#include <optional>
#include <string>

namespace game {

class ModuleTakeLevelTakeConfig;

struct ChoiceDescription {
    std::string IconKey;
    std::string Ability;
};

// For the station's present level. Nothing, after an error, for a kind of station that has no choices.
std::optional<ChoiceDescription> DescribeChoice(const ModuleTakeLevelTakeConfig& station, bool isSpecial);

// Which of the tables' pictures shows the table with that number in that world: the one its scene gives it, and for a
// table that the scene does not place, the one that the game gives its number.
int GetDinningTableSpriteIndex(int worldID, int tableID);

}  // namespace game
