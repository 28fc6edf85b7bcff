/*
 * Fills the form from the order it is opened with, then follows that order until it is finished.
 * Deliveries reach the view through a registration on the order's count, while the clock and the
 * buttons are polled in OnUpdate. Both pay buttons lead into one shared offer, whose grant adds
 * the gold and sets the order's state to Finish. OnUpdate sees that state and closes the form, so
 * the payment needs no close call of its own.
 */
#include "ui/orders/UISpecialOrder.h"

#include "characters/customer/CustomerEntity.h"
#include "characters/takeout/SpecialTakeoutCharacterEntity.h"
#include "engine/animation/Tween.h"
#include "game/common/camera/DataControlCamera.h"
#include "game/shell/DataSystem.h"
#include "game/shell/Lauch.h"
#include "progression/orders/SpecialOrderData.h"
#include "tarnik/utility/BigNumber.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "world/model/DataWorld.h"
#include "world/model/WorldInfo.h"

namespace game {
namespace {

constexpr float PopSeconds = 0.2f;

}  // namespace

Ref<EntityLogic> UISpecialOrder::GuestOf(SpecialOrderType type) {
    if (type == SpecialOrderType::TakeOutOrder) return Lauch::Entity->GetEntity<SpecialTakeoutCharacterEntity>();
    return Lauch::Entity->GetEntity<CustomerEntity>([](const CustomerEntity& guest) { return guest.IsStreamer(); });
}

void UISpecialOrderChildBind::Describe(Fields& fields) {
    fields.Required("lb_progress", lb_progress);
    fields.Required("SLD_Order", SLD_Order);
    fields.Required("completeTag", completeTag);
}

void UISpecialOrderBind::Describe(Fields& fields) {
    fields.Required("lb_leftTime", lb_leftTime);
    fields.Required("btn_Get", btn_Get);
    fields.Required("btn_adGet", btn_adGet);
    fields.Required("lb_adValue", lb_adValue);
    fields.Required("lb_gold", lb_gold);
    fields.Required("IMG_Profile", IMG_Profile);
    fields.Required("RTF_Reward", RTF_Reward);
    fields.Required("Child", Child);
    fields.Required("TakeOutSpecialSprite", TakeOutSpecialSprite);
    fields.Required("LiveSpecialSprite", LiveSpecialSprite);
    fields.Required("imgOrder", imgOrder);
    fields.Required("orderImgs", orderImgs);
}

void UISpecialOrder::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    // Reopening for the same order keeps the offer as it is, so one already taken stays taken.
    // Only a different order gets a fresh one.
    if (SpecialOrderData* order = &userData.Get<SpecialOrderData>(); order != data) {
        data = order;
        MakeOffer();
    }
    LookAtGuest();

    const UISpecialOrderBind& bind = *BindComponent;
    bind.IMG_Profile->Sprite =
        data->SpecialOrderType == SpecialOrderType::TakeOutOrder ? bind.TakeOutSpecialSprite : bind.LiveSpecialSprite;
    // World 1 takes the first sprite, any other world the second. The lookup throws if the list is
    // too short.
    bind.imgOrder->Sprite = bind.orderImgs.at(Lauch::World->CurrentWorldID->Value() == 1 ? 0 : 1);
    bind.lb_adValue->SetText(Format("X{0}", Lauch::App->SpecialOrderADRatio));
    bind.lb_gold->SetText(BigNumber(data->Gold).ToString());
    bind.lb_leftTime->SetText("");
    // ShowButtons runs only in the Start state, so until then the form stays as set here. Hiding
    // the ad button also lets its pop play again after a reopening.
    bind.btn_Get->SetInteractable(false);
    bind.btn_adGet->SetActive(false);
    ShowOrderInfo();
    Register(*data->SpecialOrderInfo->CurrentCount, [this](int) { ShowOrderInfo(); });
}

void UISpecialOrder::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!data || data->State->Value() == GameEventProgress::Finish) return CloseForm();
    if (data->State->Value() != GameEventProgress::Start) return;
    // The fraction is dropped: 125.8 seconds left become 125 and read 02m 05s.
    const int seconds = static_cast<int>(data->TimeKeepData->LeftTime());
    BindComponent->lb_leftTime->SetText(Format("{0:D2}m {1:D2}s", seconds / 60 % 60, seconds % 60));
    ShowButtons();
}

ButtonRoutes UISpecialOrder::Buttons() {
    const auto take = [this] {
        if (IsClaimable()) m_Offer.Take();
    };
    const auto watchAd = [this] {
        if (IsClaimable()) m_Offer.TakeForAd("UISpecialOrder");
    };
    return {{"btn_Get", take}, {"btn_adGet", watchAd}};
}

// The order may run out while its ad plays, and is paid all the same.
void UISpecialOrder::MakeOffer() {
    // The base gold is fixed when the offer is made, but the ad's ratio is read when it is paid.
    // With 200 gold and a ratio of 3, the plain button adds 200 and the ad 600.
    m_Offer = OneTimeOffer([order = data, gold = data->Gold, wallet = Lauch::World->WorldInfo->GoldData,
                            from = BindComponent->RTF_Reward](bool isBought) {
        GrantGold(*wallet, isBought ? gold * Lauch::App->SpecialOrderADRatio : gold, ScreenPointOf(*from),
                  ConstClassValue::MoneyGetSound);
        Lauch::SystemSet->PlayVibrate(HapticPreset::Selection);
        if (order) order->State->SetValue(GameEventProgress::Finish);
    });
}

void UISpecialOrder::LookAtGuest() {
    const Ref<EntityLogic> guest = GuestOf(data->SpecialOrderType);
    // Without a guest the camera gets nothing new to observe. The condition handed over turns true
    // once this opening of the form has ended.
    if (guest)
        Lauch::Cinema->AddObserveData(
            ModuleLevelObserveData::Create(guest->Node(), [opening = ThisOpening()] { return !opening; }));
}

void UISpecialOrder::ShowOrderInfo() {
    const UISpecialOrderChildBind& view = *BindComponent->Child;
    const int delivered = data->SpecialOrderInfo->CurrentCount->Value();
    const int ordered = data->SpecialOrderInfo->AllCount;
    view.lb_progress->SetText(Format("{0}/{1}", delivered, ordered));
    // With 3 of 4 delivered the slider stands at 0.75; without the casts the integer division
    // would give 0.
    view.SLD_Order->SetValue(static_cast<float>(delivered) / static_cast<float>(ordered));
    view.completeTag->SetActive(delivered >= ordered);
}

void UISpecialOrder::ShowButtons() {
    const bool isClaimable = IsClaimable();
    SceneObject& adButton = *BindComponent->btn_adGet;
    BindComponent->btn_Get->SetInteractable(isClaimable);
    // This has to be asked before SetActive below. The method runs on each update, and without the
    // test it would set the scale back to zero every time and the button would never grow.
    if (isClaimable && !adButton.IsActiveSelf()) {
        adButton.SetLocalScale(Vec3(0));
        Tween::Scale(adButton, 1, PopSeconds);
    }
    adButton.SetActive(isClaimable);
}

bool UISpecialOrder::IsClaimable() const {
    return data && data->State->Value() == GameEventProgress::Start &&
           data->SpecialOrderInfo->CurrentCount->Value() >= data->SpecialOrderInfo->AllCount;
}

}  // namespace game
