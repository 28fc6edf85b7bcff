/*
 * Runs the wardrobe: a grid of costumes, a live preview, and the ways to get or wear the selected
 * one. The shared SelectedIndex ties it together, as the cells write it and the form redraws in
 * response. The buttons act on the selected costume, and what follows from that arrives through
 * events and watched counters. A new costume opens UIDressUnlock, whose closing fires an event
 * that makes the preview dance here. UIDressAbility separately lists the summed abilities.
 */
#include "ui/dress/UIDress.h"

#include "engine/animation/Animator.h"
#include "game/common/GameEvents.h"
#include "game/common/config/RewardTables.h"
#include "game/common/goods/DataGood.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "tarnikhost/util/SceneNodeExtension.h"
#include "ui/general/MainCameraHold.h"
#include "ui/general/UIMessage.h"
#include "ui/rewards/Offers.h"

namespace game {
namespace {

std::string DressName(const DressConfigInfo& dress) {
    return Lauch::Localization->GetString(ConstClassValue::GetDressName(dress.ID, dress.DressType));
}

// The rarer the costume, the prouder the pose.
int PoseOf(DressRarity rarity) {
    // The enum's value is used directly as the animation number, so reordering DressRarity would
    // change the poses.
    return static_cast<int>(rarity);
}

Ref<DressClientCharacterEntity> ShowPreview(SceneObject& parent, const DressConfigInfo& dress, bool dances) {
    SceneObject& player = *Lauch::App->ClientControlCharacter;
    // The preview is built from the player's own character, which therefore has to exist before
    // either form opens.
    return Lauch::Entity->ShowEntity<DressClientCharacterEntity>(player.Name, &parent, player,
                                                                 DressClientCharacterData::Create(dress.ID, dances));
}

void HidePreview(Ref<DressClientCharacterEntity> preview) {
    // The entity may already have been hidden elsewhere, so it is checked before being hidden.
    if (preview && preview->Available()) Lauch::Entity->HideEntity(*preview);
}

void ShowADFinish(DressInfo& dress) {
    dress.ShowADCount->SetValue(dress.ShowADCount->Value() + 1);
    // The count is raised first, so at a price of 3 the third ad brings the costume. A number
    // compares as greater than an empty optional, so this relies on the costume having an ad
    // price; Btn_Rv is shown only for those.
    const bool isPaid = dress.ShowADCount->Value() >= PriceOf(*dress.ConfigInfo, GetDressType::AD);
    // The costume may have been bought some other way while the ad was running.
    if (isPaid && !dress.IsOwner->Value()) dress.GetDress();
}

}  // namespace

void UIDressBind::Describe(Fields& fields) {
    fields.Required("ScrollList", ScrollList);
    fields.Required("SkinPlayer", SkinPlayer);
    fields.Required("Ability", Ability);
    fields.Required("AbilityName", AbilityName);
    fields.Required("AbilityValue", AbilityValue);
    fields.Required("Cond", Cond);
    fields.Required("CondText", CondText);
    fields.Required("ObjSelect", ObjSelect);
    fields.Required("BtnFree", BtnFree);
    fields.Required("BtnShop", BtnShop);
    fields.Required("BtnEquip", BtnEquip);
    fields.Required("CostButtons", CostButtons);
    fields.Required("TxtName", TxtName);
    fields.Required("Btn_DressCoin", Btn_DressCoin);
    fields.Required("Btn_Jewel", Btn_Jewel);
    fields.Required("Btn_Rv", Btn_Rv);
}

void UIDress::OnInit(const UserData& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    BindComponent->ScrollList->ChildNode->Node().SetActive(false);
}

void UIDress::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    HoldGuidePause();
    MainCameraHold::For(*this);

    dressInfoList.clear();
    Lauch::Dress->GetAllDressUpInfoByType(DressType::Character, dressInfoList);
    const auto worn = std::ranges::find_if(dressInfoList, [](Ref<DressInfo> d) { return IsWorn(*d->ConfigInfo); });
    const int wornIndex = worn == dressInfoList.end() ? 0 : static_cast<int>(worn - dressInfoList.begin());
    // Set without an event, as list and preview aren't ready yet; ShowSelected is called by hand
    // below. It comes before SetData so that the cells find the right selection when they are
    // drawn.
    DressScrollView::SelectedIndex().SetValueWithoutEvent(wornIndex);
    BindComponent->ScrollList->SetData(dressInfoList);
    // ShowSelected uses the preview without a check, so it has to be created first.
    dressClientCharacterEntity = ShowPreview(*BindComponent->SkinPlayer, *Selected().ConfigInfo, false);
    Hold([preview = dressClientCharacterEntity] { HidePreview(preview); });
    ShowSelected();

    Register(DressScrollView::SelectedIndex(), [this](int) { ShowSelected(); });
    // Watches every costume and not just the selected one, because the selection can move while
    // the form is open.
    for (const Ref<DressInfo>& dress : dressInfoList) Register(*dress->ShowADCount, [this](int) { RefreshButtons(); });
    Subscribe<ChangeDressEventArg>([this](const ChangeDressEventArg&) { RefreshButtons(); });
    // The purchase handlers neither redraw nor open the unlock form themselves; both happen here,
    // whichever way the costume was gained.
    Subscribe<AddDressEventArg>([this](const AddDressEventArg& e) {
        Lauch::UI->OpenUIForm<UIDressUnlock>(e.ConfigInfo);
        RefreshButtons();
    });
    Subscribe<CloseDressUnlockEventArg>([this](const CloseDressUnlockEventArg&) {
        dressClientCharacterEntity->ShowDressAnimation(0);
        dressClientCharacterEntity->animator->SetTrigger("Dance");
    });
}

ButtonRoutes UIDress::Buttons() {
    return {
        {"BtnFree", [this] { Selected().GetDress(); }},
        {"Btn_DressCoin", [this] { Buy(GetDressType::DressCoin, GoodType::DressCoin, "NoEnoughDressCoin"); }},
        {"Btn_Jewel", [this] { Buy(GetDressType::Diamond, GoodType::Diamond, "NoEnoughDiamond"); }},
        {"Btn_Rv", {this, &UIDress::WatchAdForSelected}},
        {"BtnEquip", [this] { Lauch::Dress->ChangeDress(Selected().ConfigInfo); }},
        {"AbilityInfo", [] { Lauch::UI->OpenUIForm<UIDressAbility>(); }},
    };
}

DressInfo& UIDress::Selected() const {
    // An index outside the list throws, so the list has to be filled before the first call.
    return *dressInfoList.at(static_cast<size_t>(DressScrollView::SelectedIndex().Value()));
}

void UIDress::ShowSelected() {
    const DressConfigInfo& dress = *Selected().ConfigInfo;
    const UIDressBind& bind = *BindComponent;
    bind.TxtName->SetText(DressName(dress));
    const DressAblityType ability = dress.DressAblityType;
    bind.Ability->SetActive(ability != DressAblityType::None);
    if (ability != DressAblityType::None) {
        bind.AbilityName->SetText(Lauch::Localization->GetString(Format("DressAblity_{0}", ability)));
        bind.AbilityValue->SetText(ConstClassValue::GetDressAblityValue(ability, dress.DressAblityValue));
    }
    const std::optional<double> world = PriceOf(dress, GetDressType::World);
    bind.Cond->SetActive(world.has_value());
    if (world) bind.CondText->SetText(Lauch::Localization->GetString("DressCond_World", *world));
    RefreshButtons();
    // Costume IDs count from 1 and the preview's from 0, so ID 1 is passed as 0.
    dressClientCharacterEntity->ShowDressInfo(dress.ID - 1);
    dressClientCharacterEntity->ShowDressAnimation(PoseOf(dress.DressRarity));
}

void UIDress::RefreshButtons() {
    const DressInfo& selected = Selected();
    const DressConfigInfo& dress = *selected.ConfigInfo;
    const UIDressBind& bind = *BindComponent;
    const bool isOwned = selected.IsOwner->Value();
    // Looks at the ways alone, because PriceOf would find nothing for a free costume without a
    // paired price.
    const bool isFree = std::ranges::count(dress.DressGetTypeList, GetDressType::Free) > 0;
    bind.BtnShop->SetActive(false);
    bind.ObjSelect->SetActive(isOwned && IsWorn(dress));
    bind.BtnEquip->SetActive(isOwned && !IsWorn(dress));
    bind.BtnFree->SetActive(!isOwned && isFree);

    bool hasPrice = false;
    // Shows the button only if the costume has a price of this kind, and notes in hasPrice whether
    // any was found.
    const auto showPrice = [&](BtnTakeTextComponent& button, GetDressType way, std::string_view prefix) {
        const std::optional<double> price = PriceOf(dress, way);
        button.Node().SetActive(price.has_value());
        if (price) button.SetMessage(Format("{0}{1}", prefix, *price));
        hasPrice |= price.has_value();
    };
    showPrice(*bind.Btn_DressCoin, GetDressType::DressCoin, "");
    showPrice(*bind.Btn_Jewel, GetDressType::Diamond, "");
    // The ads already watched go in front of the price: 2 watched out of 5 reads 2/5.
    showPrice(*bind.Btn_Rv, GetDressType::AD, Format("{0}/", selected.ShowADCount->Value()));
    // Being free takes precedence over a price. A costume tied only to a world has neither, so the
    // whole group is hidden.
    bind.CostButtons->SetActive(!isOwned && !isFree && hasPrice);
}

void UIDress::Buy(GetDressType way, GoodType currency, std::string_view tooFewKey) {
    DressInfo& dress = Selected();
    const std::optional<double> price = PriceOf(*dress.ConfigInfo, way);
    // Checked again at the press, so that nothing is paid for a costume already owned or not sold
    // for this currency.
    if (!price || dress.IsOwner->Value()) return;
    const GoodStruct cost(currency, *price);
    if (!Lauch::PlayerData->CheckEnoughCount(cost)) return UIMessage::ShowLocalized(tooFewKey);
    // Paid only after the balance was found sufficient, and before the costume is handed over.
    Lauch::PlayerData->CostPrize(cost);
    dress.GetDress();
}

void UIDress::WatchAdForSelected() {
    // Keeps the costume selected at the press, since the player may choose another before the ad
    // ends.
    WatchAd("UIDress", [dress = Ref<DressInfo>(&Selected())] { ShowADFinish(*dress); });
}

void UIDressAbilityChildBind::Describe(Fields& fields) {
    fields.Required("AbilityIcon", AbilityIcon);
    fields.Required("AbilityText", AbilityText);
}

void UIDressAbility::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    int index = 0;
    for (const auto& row : Node().GetComponentsInChildren<UIDressAbilityChildBind>()) {
        // Raised before use, so the first row stands for ability 1. The rows must follow the order
        // of the enum.
        const auto ability = static_cast<DressAblityType>(++index);
        // This adds up to a plain number, while the function of the same name below turns it into
        // text.
        const float sum = Lauch::Dress->GetDressAblityValue(ability);
        SceneNodeExtension::SetImage(*row->AbilityIcon, ConstClassValue::GetDressAblityIcon(ability));
        row->AbilityText->SetText(ConstClassValue::GetDressAblityValue(ability, sum));
    }
}

void UIDressUnlockBind::Describe(Fields& fields) {
    fields.Required("SkinPlayerGroup", SkinPlayerGroup);
    fields.Required("lb_dressName", lb_dressName);
}

void UIDressUnlock::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    const auto& dress = userData.Get<DressConfigInfo>();
    BindComponent->lb_dressName->SetText(DressName(dress));
    const Ref<DressClientCharacterEntity> preview = ShowPreview(*BindComponent->SkinPlayerGroup, dress, true);
    // An unlock is shown in the Legend pose, whatever the costume's own rarity.
    preview->ShowDressAnimation(PoseOf(DressRarity::Legend));
    Lauch::PlayEffect(ConstClassValue::GetRewardSound);
    // The preview goes first and the event follows, which sets off the dance in the wardrobe form.
    Hold([this, preview] {
        HidePreview(preview);
        Lauch::Event->Fire(this, CloseDressUnlockEventArg::Create());
    });
}

}  // namespace game
