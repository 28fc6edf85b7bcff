/*
 * Builds a button for each debug entry and runs entries by their number, for a click as well as
 * for a direct call to RunEntry. The list is fetched again on each run, so a number means the
 * place in the list at that moment.
 */
#include "debugtools/DebugMenu.h"

#include "base/Format.h"
#include "engine/canvas/Label.h"
#include "engine/content/Fields.h"
#include "tarnik/TarnikEntry.h"
#include "tarnik/debugger/IDebuggerManager.h"

namespace game {
namespace {

std::vector<DebugInfo*> Entries() {
    return TarnikEntry::GetModule<IDebuggerManager>()->GetDebugInfoList();
}

}  // namespace

void DebugMenu::RunEntry(int number) {
    const std::vector<DebugInfo*> entries = Entries();
    // With 3 entries, 1 to 3 pass, while 0 and 4 throw. The signed size keeps the comparison right
    // for negative numbers.
    if (number < 1 || number > std::ssize(entries)) throw Error(Format("expected 1 to {0}", entries.size()));
    entries[number - 1]->Action();
}

void DebugMenu::Describe(Fields& fields) {
    fields.Required("Toggle", m_Toggle);
    fields.Required("Panel", m_Panel);
    fields.Required("Entry", m_Entry);
}

void DebugMenu::OnStart() {
    m_Toggle->Clicked.Add({this, &DebugMenu::TogglePanel});
    for (int number = 1; const DebugInfo* entry : Entries()) {
        SceneObject& button = Instantiate(*m_Entry, m_Panel);
        button.Name = Format("Debug{0}", number);
        button.GetComponentInChildren<Label>()->Text = Format("{0} {1}", number, entry->Content);
        // The number is captured by value because the loop goes on counting. The panel is toggled
        // first, so it is already closed when the entry acts.
        button.GetComponent<Button>()->Clicked.Add([this, number] {
            TogglePanel();
            RunEntry(number);
        });
        ++number;
    }
}

void DebugMenu::TogglePanel() {
    m_Panel->SetActive(!m_Panel->IsActiveSelf());
}

}  // namespace game
