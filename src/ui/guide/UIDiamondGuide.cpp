/*
 * Shows a fixed gift of diamonds and pays it out when claimed. OnOpen keeps the guide step passed
 * as user data and writes the amount; Claim adds the diamonds, starts their flight and sound,
 * finishes the step and closes the form.
 */
#include "ui/guide/UIDiamondGuide.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/Fields.h"
#include "engine/scene/Camera.h"
#include "game/common/ConstClassValue.h"
#include "game/common/goods/DataGood.h"
#include "game/shell/Lauch.h"
#include "progression/guide/GameEventInfo.h"
#include "tarnikhost/ui/UIComponent.h"

namespace game {
namespace {

// The number shown, the amount added and the count given to the flight all come from here, so they
// cannot drift apart.
constexpr int GiftDiamonds = 3;

}  // namespace

void UIDiamondGuideBind::Describe(Fields& fields) {
    UIBindSceneBehaviour::Describe(fields);
    fields.Optional("Pivot", Pivot);
    fields.Required("Number", Number);
    fields.Required("Jewel", Jewel);
    fields.Optional("endRotation", endRotation);
}

void UIDiamondGuide::ResetAni(ClipPlayer& ani, std::string_view name) {
    ani.Rewind(name);
}

void UIDiamondGuide::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    gameEventInfo = userData.As<GameEventInfo>();
    HoldGuidePause();
    BindComponent->Number->SetText(ToText(GiftDiamonds));
}

void UIDiamondGuide::Claim() {
    Lauch::PlayerData->AddGoodCount(GoodType::Diamond, GiftDiamonds);
    // The flight starts at the jewel's place on screen, which is read while the form is still
    // open.
    const Vec3 jewel = UIComponent::UICamera->WorldToScreenPoint(BindComponent->Jewel->Position());
    Lauch::ShowGoldAction(GoodType::Diamond, jewel, GiftDiamonds);
    Lauch::PlayEffect(ConstClassValue::GetRewardSound);
    // The step is null if the form was opened without one; the gift is still paid.
    if (gameEventInfo) gameEventInfo->FinishGameEvent();
    CloseForm();
}

}  // namespace game
