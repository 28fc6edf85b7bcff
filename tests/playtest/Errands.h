// Decides what a sensible player would do next in the restaurant. It only reads the game.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/Random.h"
#include "engine/scene/SceneObject.h"

namespace game {
class TouchProgressComponent;
class TriggerComponent;
}  // namespace game

namespace playtest {

// Go to a place and stand there until something is done.
struct Errand {
    std::string Purpose;
    base::Ref<engine::SceneObject> Place;
    std::function<bool()> IsDone;
    // Seconds of standing there after which it is given up.
    double Patience = 4;
    // The button to buy with, if the place opens a shop.
    std::string Purchase;
};

// How money is spent. Randomly and DearestFirst are foolish, and show that no order of spending leads to a dead end.
enum class Spending {
    // Buildings as soon as they can be paid; staff and office upgrades only when they cost little beside the next.
    Sensibly,
    // Whatever can be paid, the staff room and the office too, picked at random.
    Randomly,
    // Of what can be paid, the dearest.
    DearestFirst,
    // Only what the guide's arrow points at, as a new player who knows nothing else does. Under an arrow at a price
    // that it can not pay yet, it earns that as the line says: it serves, fetches, stocks and collects money. Without
    // an arrow it stands and waits.
    ByTheGuide,
};

class Errands {
public:
    explicit Errands(Spending spending = Spending::Sensibly);

    // What is known of the world that is shown.
    struct Memory {
        base::Ref<base::Object> Showing;
        std::vector<base::Ref<game::TriggerComponent>> Triggers;
        std::vector<base::Ref<game::TouchProgressComponent>> Pads;
        std::map<const engine::SceneObject*, double> LastVisits;
    };

    // Nothing if there is nothing to do but wait.
    std::optional<Errand> Choose(double now);

private:
    Memory m_Memory;
    Spending m_Spending;
    base::RandomSource m_Dice;
};

// Where the player, the guests and the staff are, and what they are doing.
std::string Whereabouts();
// The steps of the guide that are under way, in words.
std::string RunningSteps();

}  // namespace playtest
