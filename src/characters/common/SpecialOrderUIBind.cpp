/*
 * Writes an order's delivery count and remaining time onto the panel, and marks the order finished
 * when its countdown has run out, so the caller's frame loop drives that end.
 */
#include "characters/common/SpecialOrderUIBind.h"

#include "engine/content/Fields.h"
#include "game/common/TimeKeepData.h"
#include "progression/orders/SpecialOrderData.h"

namespace game {

void SpecialOrderUIBind::ShowCount(const SpecialOrderData& order) {
    const SpecialOrderInfo& info = *order.SpecialOrderInfo;
    textTaskImageComponent->SetMessage(Format("{0}/{1}", info.CurrentCount->Value(), info.AllCount));
}

void SpecialOrderUIBind::ShowCountdown(SpecialOrderData& order) {
    TimeKeepData* countdown = order.TimeKeepData;
    Node().SetActive(countdown != nullptr);
    if (!countdown) return;

    // The fraction is cut off: 125.9 seconds become 125 and read "02m 05s".
    const int seconds = static_cast<int>(countdown->LeftTime());
    lb_time->SetText(Format("{0:D2}m {1:D2}s", seconds / 60, seconds % 60));
    // Runs after the text is set, so the last time is still shown.
    if (countdown->Progress() == 1) order.State->SetValue(GameEventProgress::Finish);
}

void SpecialOrderUIBind::Describe(Fields& fields) {
    fields.Required("lb_time", lb_time);
    fields.Optional("Parent", Parent);
    fields.Required("textTaskImageComponent", textTaskImageComponent);
}

}  // namespace game
