/*
 * Answers from the live state of the UI, the ads, the guide and the touch screen, and keeps
 * nothing between calls. The second check widens the first.
 */
#include "ui/general/PlayerAttention.h"

#include "game/shell/Lauch.h"
#include "monetization/publisher/AdManager.h"
#include "tarnikhost/touch/TouchScreenComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/guide/UIGuide.h"

namespace game {

bool IsScreenOccupied() {
    const Ref<UIGuide> guide = Lauch::UI->GetUIForm<UIGuide>();
    // A guide whose control belongs to no form does not count, as PointsInto is then null.
    return Lauch::UI->TopDialog() || Quorvane::AdManager::Instance().IsPlayingAD || (guide && guide->PointsInto());
}

bool IsPlayerOccupied() {
    const Ref<tarnikhost::TouchScreenComponent> touch = Lauch::TouchScreen;
    return IsScreenOccupied() || (touch && touch->IsSteering());
}

}  // namespace game
