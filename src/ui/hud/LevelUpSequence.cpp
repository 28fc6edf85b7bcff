/*
 * Queues level-up popups and opens them in order, then has the guide point at what was unlocked.
 * Add pushes a level and pauses the guide; Update counts the delays down and opens the front popup
 * once no UILevel form is showing. OpenUIUpgrade records which pointers are due, and Point shows
 * them when the queue is empty.
 */
#include "ui/hud/LevelUpSequence.h"

#include "game/common/GameEvents.h"
#include "game/shell/Lauch.h"
#include "game/shell/procedures/MapProcedures.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "tarnikhost/ui/UIForm.h"
#include "ui/guide/UIGuide.h"
#include "ui/hud/UIMainBind.h"
#include "ui/level/UILevel.h"
#include "ui/level/UILevelReward.h"
#include "world/model/DataWorld.h"
#include "world/model/LevelInfo.h"

namespace game {
namespace {

// Long enough for the experience to fly into the bar.
constexpr float PopupDelay = 1.2f;
constexpr int LevelOfPassPointer = 2;
constexpr int LevelOfMapPointer = 4;

void PauseGuide(bool isPaused) {
    Lauch::Event->FireNow(Lauch::App, ChangeGuideStateEventArg::Create(isPaused));
}

// Also while it is closing.
template <class Form>
bool IsShowing() {
    return std::ranges::any_of(Lauch::UI->ShowingForms(),
                               [](const Ref<UIForm>& form) { return bool(form->Node().GetComponent<Form>()); });
}

}  // namespace

void LevelUpSequence::Add(int level) {
    m_Popups.push_back({level, PopupDelay});
    PauseGuide(true);
}

// On resuming, each waiting popup gets its full delay again and one pause; on suspending, that
// pause is given back. Clearing m_IsPointing lets a pointer that is still due be shown, since the
// map pointer's tap does not clear it.
void LevelUpSequence::SetSuspended(bool isSuspended) {
    m_IsPointing = false;
    for (DuePopup& popup : m_Popups) {
        popup.SecondsLeft = PopupDelay;
        PauseGuide(!isSuspended);
    }
}

void LevelUpSequence::Update(float elapseSeconds, const UIMainBind& hud) {
    if (m_Popups.empty()) return Point(hud);
    for (DuePopup& popup : m_Popups) popup.SecondsLeft -= elapseSeconds;
    // Copied, because pop_front destroys the element before its level is used.
    const DuePopup next = m_Popups.front();
    if (next.SecondsLeft > 0 || IsShowing<UILevel>()) return;
    m_Popups.pop_front();
    OpenUIUpgrade(next.Level);
}

void LevelUpSequence::OpenUIUpgrade(int level) {
    const WorldInfo& world = *Lauch::World->WorldInfo;
    const Ref<LevelConfigInfo> row = world.LevelInfo->RowOf(level);
    // Without a row no form opens that could end this popup's pause, so it is ended here.
    if (!row) return PauseGuide(false);
    Lauch::UI->OpenUIForm<UILevel>(row);
    if (world.WorldID != 1) return;
    m_IsPassPointerDue |= level == LevelOfPassPointer;
    m_IsMapPointerDue |= level == LevelOfMapPointer;
}

void LevelUpSequence::Point(const UIMainBind& hud) {
    if (m_IsPointing || (!m_IsPassPointerDue && !m_IsMapPointerDue)) return;
    if (IsShowing<UILevel>() || IsShowing<UILevelReward>()) return;
    m_IsPointing = true;
    if (std::exchange(m_IsPassPointerDue, false)) {
        UIGuide::PointAt(*hud.levelRect, [this] {
            m_IsPointing = false;
            Lauch::UI->OpenUIForm<UILevelReward>();
        });
    } else {
        m_IsMapPointerDue = false;
        UIGuide::PointAt(*hud.mapRect, ProcedureWorldTransition::RequestMap);
    }
}

}  // namespace game
