/*
 * Runs the form in which a player picks one of three choices for a station's new level. Tapping a
 * card previews its look through an event, without changing the station's record. The choice
 * becomes real in Confirm, reached directly from btn_Select or through Purchase after an ad or a
 * diamond payment. OnClick notes the card in currentIndex before the routes run, since they read
 * it. A function held since OnOpen puts the recorded look back when the form ends.
 */
#include "ui/level/UIModuleLevelChoose.h"

#include "game/common/GameEvents.h"
#include "game/common/camera/DataControlCamera.h"
#include "game/common/goods/DataGood.h"
#include "game/shell/Lauch.h"
#include "monetization/DataAdvertising.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/util/SceneNodeExtension.h"
#include "ui/guide/UIGuide.h"
#include "ui/level/ChoiceDescription.h"
#include "ui/rewards/Offers.h"
#include "world/WorldEntity.h"
#include "world/model/DataWorld.h"
#include "world/model/WorldInfo.h"

namespace game {
namespace {

constexpr char GuideKey[] = "UIModuleLevelChoose_IsShowChoseGuide";
constexpr char PreviewKey[] = "Choice_Preview";
constexpr char SelectedKey[] = "Choice_Selected";
constexpr int Special = GrowUpProgressGood::SpecialChoice;
constexpr float RetrySeconds = 0.1f;
const Vec3 CameraOffset{0, 2.5f, 0};

// Null while the station's world is not shown.
ILevelUpSendInterface* ViewOf(ModuleTakeLevelTakeConfig& station) {
    const Ref<WorldEntity> world = Lauch::Entity->GetEntity<WorldEntity>();
    return world ? world->GetChild<ILevelUpSendInterface>(&station).Get() : nullptr;
}

// The station is both sender and subject, so listeners can tell which station changes.
void ShowLook(ModuleTakeLevelTakeConfig& station, int index) {
    Lauch::Event->Fire(&station, ModuleLevelChangeEventArg::Create(index, &station));
}

// Returns the experience that it earned.
int Confirm(ModuleTakeLevelTakeConfig& station, int index) {
    const int experience = station.LevelInfo->SelectIndex(index);
    ILevelUpSendInterface* view = ViewOf(station);
    if (view) view->ShowLevelEffect();
    if (experience > 0) {
        // Looks up the station's own world by ID, and doesn't assume that it is the current one.
        Lauch::World->GetWorldInfo(station.WorldID)->LevelInfo->AddBuildExp(experience);
        // The effect starts at the station's place on the screen, which takes both a view and a
        // main camera.
        if (const Ref<Camera> camera = Camera::Main(); view && camera) {
            Lauch::Event->Fire(&station, ShowAddexpEffectEventArg::Create(
                                             Vec2(camera->WorldToScreenPoint(view->ObserveNode().Position()))));
        }
    }
    // Fired last, and whether or not a view exists, so that the confirmed look replaces a preview
    // of another card.
    ShowLook(station, index);
    return experience;
}

}  // namespace

void UIModuleLevelChooseChildBind::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("btn_Select", btn_Select);
    fields.Required("btn_Ad", btn_Ad);
    fields.Required("btn_diamond", btn_diamond);
    fields.Required("lb_exp", lb_exp);
    fields.Required("AbilityText", AbilityText);
    fields.Required("Select", Select);
    fields.Optional("Hint", Hint);
}

void UIModuleLevelChooseBind::Describe(Fields& fields) {
    fields.Required("lb_Level", lb_Level);
    fields.Required("choice1", choice1);
    fields.Required("choice2", choice2);
    fields.Required("choice3", choice3);
}

void UIModuleLevelChoose::OnInit(const UserData& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    // The position in this list is the choice's index, so the cards must lie in the scene in the
    // order of choice1 to choice3.
    childBinds = Node().GetComponentsInChildren<UIModuleLevelChooseChildBind>();
}

void UIModuleLevelChoose::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    HoldGuidePause();
    m_Station = &userData.Get<ModuleTakeLevelTakeConfig>();
    // The form can be opened again, and a tap from last time must not count as a preview now.
    m_HasPreviewed = false;
    // A preview must not outlast the form.
    Hold([station = m_Station] { ShowLook(*station, std::max(station->LevelInfo->ChooseIndex->Value(), 0)); });
    // Level() is one less than the number shown: 4 reads as 5.
    BindComponent->lb_Level->SetText(Lauch::Localization->GetString("Level", m_Station->LevelInfo->Level() + 1));
    ShowObserveData();
    ShowModuleLevelInfo();
    if (!saved::Read(GuideKey, false)) ShowChoseGuide(0);
}

void UIModuleLevelChoose::OnClick(const std::string& name, Button& btnNode) {
    const auto row = std::find(childBinds.begin(), childBinds.end(),
                               btnNode.Node().GetComponentInParent<UIModuleLevelChooseChildBind>());
    // A button outside the cards leaves currentIndex as it was. This must come before the base
    // call, which runs the routes.
    if (row != childBinds.end()) currentIndex = static_cast<int>(row - childBinds.begin());
    UIFormLogicBindBehaviour::OnClick(name, btnNode);
}

ButtonRoutes UIModuleLevelChoose::Buttons() {
    const auto confirm = [this] {
        Confirm(*m_Station, currentIndex);
        CloseForm();
    };
    const auto pay = [this] {
        // The purchase is built and run at once, but only if the payment succeeded.
        if (PayDiamonds()) Purchase(currentIndex)();
    };
    return {{"Type1", [this] { Preview(0); }},
            {"Type2", [this] { Preview(1); }},
            {"Type3", [this] { Preview(2); }},
            {"btn_look", [this] { Preview(currentIndex); }},
            {"btn_Select", confirm},
            {"btn_Ad", [this] { Lauch::Advertising->ShowRewardAD(Purchase(currentIndex), "UIModuleLevelChoose"); }},
            {"btn_diamond", pay}};
}

// The index is fixed when the button is pressed, so a later tap can't change what an ad pays for.
// The returned function holds the station and a closer instead of the form, as it may run much
// later.
std::function<void()> UIModuleLevelChoose::Purchase(int index) {
    return [station = m_Station, index, close = CloserOf(*this)] {
        station->LevelInfo->IsUnlockSpecial->SetValue(true);
        // The challenge event is tied to experience earned; a choice that earns none fires
        // nothing.
        if (Confirm(*station, index) > 0) {
            Lauch::Event->Fire(station, ChallengeAddIntegralEventArg::Create(ChallengeIntegralSource::BuildOrUp));
        }
        close();
    };
}

void UIModuleLevelChoose::ShowObserveData() {
    // The station's view may not exist yet when the form opens. In that case the method calls
    // itself again every 0.1 seconds until it does.
    if (ILevelUpSendInterface* view = ViewOf(*m_Station)) {
        // Bound to this opening and not to the form, so the camera lets go even if the form is
        // opened again later.
        const auto isClosed = [opening = ThisOpening()] { return !opening; };
        Lauch::Cinema->AddObserveData(ModuleLevelObserveData::Create(view->ObserveNode(), isClosed, CameraOffset));
    } else {
        Tween::After(*this, RetrySeconds, {this, &UIModuleLevelChoose::ShowObserveData});
    }
}

void UIModuleLevelChoose::ShowModuleLevelInfo() {
    // A negative ChooseIndex means that nothing is chosen yet; the first card is highlighted then.
    Select(std::max(m_Station->LevelInfo->ChooseIndex->Value(), 0));
    for (int i = 0; i < std::ssize(childBinds); ++i) ShowChoice(i);
}

void UIModuleLevelChoose::ShowChoice(int index) {
    const UIModuleLevelChooseChildBind& row = *childBinds[index];
    const GrowUpProgressGood& level = *m_Station->LevelInfo;
    const bool isSpecial = index == Special;
    // Without a description the icon and text stay as they are, while the buttons and experience
    // below are still set.
    if (const std::optional<ChoiceDescription> choice = DescribeChoice(*m_Station, isSpecial)) {
        SceneNodeExtension::SetImage(*row.icon,
                                     ConstClassValue::GetModuleLevelImage(choice->IconKey, level.Level(), index));
        row.AbilityText->SetText(choice->Ability);
    }

    const bool isLocked = isSpecial && !level.IsUnlockSpecial->Value();
    row.btn_Select->SetActive(!isLocked);
    row.btn_Ad->SetActive(isLocked);
    // The diamond button is hidden, not greyed out, if the player can't afford the price.
    row.btn_diamond->Node().SetActive(isLocked && Lauch::PlayerData->CheckEnoughCount(GoodType::Diamond, DiamondCost));
    row.btn_diamond->SetMessage(ToText(DiamondCost));
    // With a normal bonus of 5 and a special one of 3, the plain cards show +5 and the special
    // card +8. A plain card with no bonus shows a dash; the special card would show +0.
    const int experience = level.NormalExpData->Value() + (isSpecial ? level.SpecialExpData->Value() : 0);
    row.lb_exp->SetMessage(experience < 1 && !isSpecial ? "-" : Format("+{0}", experience));
}

// Each followed step previews its card and points at the next, up to the special one, after which
// the flag is saved. If the form closes midway the flag stays unset, and the guide starts again
// from the first card.
void UIModuleLevelChoose::ShowChoseGuide(int index) {
    const UIModuleLevelChooseBind& bind = *BindComponent;
    UIGuide::PointAt(*std::array{bind.choice1, bind.choice2, bind.choice3}.at(index),
                     [this, index, opening = ThisOpening()] {
                         if (!opening) return;
                         Preview(index);
                         index < Special ? ShowChoseGuide(index + 1) : saved::Write(GuideKey, true);
                     });
}

void UIModuleLevelChoose::Select(int index) {
    for (int i = 0; i < std::ssize(childBinds); ++i) {
        const UIModuleLevelChooseChildBind& row = *childBinds[i];
        row.Select->SetActive(i == index);
        // A highlighted card isn't necessarily on show. With ChooseIndex at -1 and no tap yet,
        // card 0 is highlighted but still invites a preview.
        const bool isPreviewed = i == index && IsLookShown();
        if (row.Hint) row.Hint->SetText(Lauch::Localization->GetString(isPreviewed ? SelectedKey : PreviewKey));
    }
}

void UIModuleLevelChoose::Preview(int index) {
    // Set before Select, which reads it through IsLookShown to choose the hint texts.
    m_HasPreviewed = true;
    Select(index);
    ShowLook(*m_Station, index);
}

bool UIModuleLevelChoose::IsLookShown() const {
    return m_HasPreviewed || m_Station->LevelInfo->ChooseIndex->Value() >= 0;
}

}  // namespace game
