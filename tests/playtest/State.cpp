/*
 * Reports on a running game in three ways: a JSON snapshot of what the player could see and press,
 * the name of the dialog on top, and a list of inconsistencies in purses and payments. The
 * snapshot works before the world has loaded and then lacks the game's own keys; the other two go
 * straight to the game's components, so these must exist by then. Nothing here changes the game.
 */
#include "playtest/State.h"

#include <nlohmann/json.hpp>

#include "base/Console.h"
#include "base/Format.h"
#include "engine/canvas/Pointer.h"
#include "engine/scene/Engine.h"
#include "game/common/goods/DataGood.h"
#include "game/shell/Lauch.h"
#include "playtest/Driver.h"
#include "playtest/Ledger.h"
#include "tarnikhost/procedure/ProcedureComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "world/model/DataWorld.h"

namespace playtest {
namespace {

using game::Lauch;

void AddGameState(nlohmann::ordered_json& state) {
    // Until a world is loaded these keys are left out altogether, so a reader of the JSON must
    // expect them to be missing.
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
    // Rounded to milliseconds: 1.23456 becomes 1235 / 1000 = 1.235.
    state["time"] = std::round(driver.Time() * 1000) / 1000;
    state["buttons"] = nlohmann::json::array();
    for (const Pointer::Tappable& button : SystemOf<Pointer>().TappableControls()) {
        state["buttons"].push_back(button.Control->Node().Name);
    }
    state["labels"] = SystemOf<CanvasSystem>().VisibleTexts();
    state["errors"] = Console::ErrorCount();
    AddGameState(state);
    // An indent of -1 keeps the text on one line. With the replace handler, invalid UTF-8 in a
    // label becomes a replacement character; the default handler would throw.
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ModalForm() {
    const Ref<tarnikhost::UIForm> dialog = Lauch::UI->TopDialog();
    return dialog ? dialog->Logic()->GetType().Name : "";
}

std::vector<std::string> FaultsInTheBooks() {
    // Prices are sums of floats and payments are offered a frame's share at a time.
    constexpr double Slack = 1e-6;
    std::vector<std::string> faults;
    for (const auto& [purse, count] : PursesNow()) {
        const auto& [owner, type] = purse;
        // A purse at -0.0000001 passes as rounding, one at -0.01 is reported.
        if (count >= -Slack) continue;
        const std::string who = owner == 0 ? "the player" : Format("world {0}", owner);
        faults.push_back(Format("{0} holds {1} of {2}", who, count, type));
    }
    // World ids start at 1 and the highest is included; an id without a world is passed over.
    for (int id = 1; id <= Lauch::World->MaxWorldID->Value(); ++id) {
        const Ref<game::WorldInfo> world = Lauch::World->GetWorldInfo(id);
        if (!world) continue;
        for (const Ref<game::BaseModuleTaskConfig>& station : world->Stations()) {
            const std::string name = station->SelfDataNode()->FullName();
            const game::UnlockDataProgressGood& unlock = *station->UnlockInfo;
            const double paid = unlock.GetGold->Value(), price = unlock.GetUnlockCost().Count;
            // For a price of 100, anything from 0 to 100 is in order, give or take the slack, and
            // 101 is reported.
            if (paid < -Slack || paid > price + Slack)
                faults.push_back(Format("{0} was paid {1} of {2}", name, paid, price));
            // A price of 0 is excluded, since a free pad that is still locked would otherwise
            // count as paid in full with 0 of 0.
            if (!unlock.IsUnlocked() && paid >= price - Slack && price > 0) {
                faults.push_back(Format("{0} was paid in full and is still locked", name));
            }
            const auto* levelled = dynamic_cast<const game::ModuleTakeLevelTakeConfig*>(station.Get());
            // At the top level there is no next price to compare with.
            if (!levelled || levelled->LevelInfo->IsMaxLevel()) continue;
            const double levelPaid = levelled->LevelInfo->GetGold->Value();
            const double levelPrice = levelled->LevelInfo->GetLevelUpCost().Count;
            // Unlike a pad, which may stay at its full price once unlocked, a level payment must
            // remain below the price: for 50, 49.9 is in order, but 50 means the level was paid
            // for and not given.
            if (levelPaid < -Slack || (levelPrice > 0 && levelPaid >= levelPrice - Slack)) {
                faults.push_back(Format("{0}'s next level was paid {1} of {2}", name, levelPaid, levelPrice));
            }
        }
    }
    return faults;
}

}  // namespace playtest
