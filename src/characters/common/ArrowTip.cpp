/*
 * Puts a textless tip at a place in the open UIGuideTip form and takes the same tip out again.
 */
#include "characters/common/ArrowTip.h"

#include "game/shell/Lauch.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/guide/UIGuideTip.h"

namespace game {

void ArrowTip::Show(const Vec3& place) {
    uiguideTip = Lauch::UI->GetUIForm<UIGuideTip>();
    if (!uiguideTip) return;
    guideTipData = GuideTipData::Create("", place);
    uiguideTip->AddMessage(guideTipData);
}

void ArrowTip::Hide() {
    if (uiguideTip && guideTipData) uiguideTip->RemoveMessage(guideTipData);
    // Released even if the form has gone in the meantime.
    ReferencePool::ReleaseIfHeld(guideTipData);
}

}  // namespace game
