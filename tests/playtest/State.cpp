#include "playtest/State.h"

#include <nlohmann/json.hpp>

#include "base/Console.h"
#include "engine/canvas/Pointer.h"
#include "engine/scene/Engine.h"
#include "game/shell/Lauch.h"
#include "playtest/Driver.h"
#include "tarnikhost/procedure/ProcedureComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "world/model/DataWorld.h"

namespace playtest {
namespace {

using game::Lauch;

void AddGameState(nlohmann::ordered_json& state) {
    if (!Lauch::World || !Lauch::World->WorldInfo) return;
    state["procedure"] = Lauch::Procedure->CurrentProcedure()->GetType().Name;
    state["forms"] = nlohmann::json::array();
    for (const auto& form : Lauch::UI->ShowingForms()) state["forms"].push_back(form->Logic()->GetType().Name);
    const game::WorldInfo& world = *Lauch::World->WorldInfo;
    state["world"] = world.WorldID;
    state["level"] = world.LevelInfo->Level->Value();
    state["gold"] = world.GoldData->Count();
}

}  // namespace

std::string StateOf(Driver& driver) {
    nlohmann::ordered_json state;
    state["time"] = std::round(driver.Time() * 1000) / 1000;
    state["buttons"] = nlohmann::json::array();
    for (const Pointer::Tappable& button : SystemOf<Pointer>().TappableControls()) {
        state["buttons"].push_back(button.Control->Node().Name);
    }
    state["labels"] = SystemOf<CanvasSystem>().VisibleTexts();
    state["errors"] = Console::ErrorCount();
    AddGameState(state);
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace playtest
