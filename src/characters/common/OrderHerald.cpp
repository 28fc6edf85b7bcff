#include "characters/common/OrderHerald.h"

#include "game/common/camera/DataControlCamera.h"
#include "game/common/camera/ObserveData.h"
#include "game/shell/Lauch.h"
#include "progression/guide/GuideDirection.h"
#include "progression/orders/SpecialOrderManager.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/general/PlayerAttention.h"
#include "ui/guide/UIGuideSpecialOrder.h"
#include "world/model/DataWorld.h"
#include "world/model/WorldInfo.h"

namespace game {
namespace {

constexpr float GlanceTime = 1;

}  // namespace

void OrderHerald::Announce(SceneObject& guest, bool isFirstShow, std::string_view textStem) {
    m_TextStem = textStem;
    m_AwaitsDialog = isFirstShow ? &guest : nullptr;
    if (isFirstShow) return Update();

    Lauch::World->WorldInfo->SpecialOrderManager->SpecialOrderData->StartOrder();
    Lauch::Cinema->AddObserveData(ObserveTimeData::Create(guest, GlanceTime));
}

void OrderHerald::Update() {
    // Nor over a form or the guide's hand: the dialog swings the view away and takes the next tap, which was meant for
    // the form or the control before him, as the Claim of the level's reward that comes with the first order. It does
    // not wait for him to stop walking, which a busy player may not do for minutes.
    if (!m_AwaitsDialog || !Camera::Main() || IsScreenOccupied()) return;

    const auto text = [this](const char* part) {
        return Lauch::Localization->GetString(Format("{0}_{1}", m_TextStem, part));
    };
    SceneObject& guest = *std::exchange(m_AwaitsDialog, nullptr);
    Lauch::UI->OpenUIForm<UIGuideSpecialOrder>(
        ShowTakeOutSpecialData::Create(guest, text("Title"), text("Content"), text("Button")));
}

}  // namespace game
