/*
 * Draws one costume cell and holds the helpers and the selection that the wardrobe form shares
 * with it. ShowInfo sets what stays fixed for a costume, while ShowMarks is run again whenever the
 * worn costume, the selection or the ownership changes. A press only writes the shared index, and
 * the cells and the form respond to that change.
 */
#include "ui/dress/DressChild.h"

#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "game/common/config/RewardTables.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/util/SceneNodeExtension.h"

namespace game {

bool IsWorn(const DressConfigInfo& dress) {
    return Lauch::Dress->UseDressDict.at(dress.DressType)->Value() == dress.ID;
}

std::optional<double> PriceOf(const DressConfigInfo& dress, GetDressType way) {
    // The ways and prices are paired by position, and the shorter list sets the limit: with two
    // ways and one price, the second way has none. The first match wins.
    for (size_t i = 0; i < std::min(dress.DressGetTypeList.size(), dress.PrizeList.size()); ++i) {
        if (dress.DressGetTypeList[i] == way) return dress.PrizeList[i];
    }
    return std::nullopt;
}

BindableProperty<int>& DressScrollView::SelectedIndex() {
    struct Selection {
        BindableProperty<int> Index;
    };
    // Returned by reference, so that cells and form watch one and the same property. The local
    // struct gives it a state type of its own.
    return RunState<Selection>().Index;
}

void DressChildBind::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("ObjSelect", ObjSelect);
    fields.Required("AbilityBox", AbilityBox);
    fields.Required("AbilityText", AbilityText);
    fields.Required("AbilityIcon", AbilityIcon);
    fields.Required("Lock", Lock);
    fields.Required("IconLock", IconLock);
    fields.Required("IconVip", IconVip);
    fields.Required("Used", Used);
    fields.Required("PnlThumb", PnlThumb);
}

void DressChild::OnShow(const UserData& userData) {
    ScrollNodeEntity::OnShow(userData);
    // Has to be set before the registrations and the two draws below, which all read it.
    dressInfo = &Data->Data.Get<DressInfo>();
    Subscribe<ChangeDressEventArg>([this](const ChangeDressEventArg&) { ShowMarks(); });
    Register(DressScrollView::SelectedIndex(), [this](int) { ShowMarks(); });
    Register(*dressInfo->IsOwner, [this](bool) { ShowMarks(); });
    ShowInfo();
    ShowMarks();
}

ButtonRoutes DressChild::Buttons() {
    return {{"Cell", [this] { DressScrollView::SelectedIndex().SetValue(Data->Index); }}};
}

void DressChild::ShowInfo() {
    const DressConfigInfo& dress = *dressInfo->ConfigInfo;
    const DressChildBind& bind = *BindComponent;
    bind.IconVip->SetActive(false);
    SceneNodeExtension::SetImage(*bind.icon, ConstClassValue::GetDressImage(dress.ID, dress.DressType));
    SceneNodeExtension::SetImage(*bind.PnlThumb, Format("DressBG_{0}", dress.DressRarity));
    const bool hasAbility = dress.DressAblityType != DressAblityType::None;
    bind.AbilityBox->SetActive(hasAbility);
    if (!hasAbility) return;
    SceneNodeExtension::SetImage(*bind.AbilityIcon, ConstClassValue::GetDressAblityIcon(dress.DressAblityType));
    bind.AbilityText->SetText(ConstClassValue::GetDressAblityValue(dress.DressAblityType, dress.DressAblityValue));
}

void DressChild::ShowMarks() {
    const DressConfigInfo& dress = *dressInfo->ConfigInfo;
    const DressChildBind& bind = *BindComponent;
    const bool isOwned = dressInfo->IsOwner->Value();
    bind.Used->SetActive(IsWorn(dress));
    // Tests whether a world is named, not its number, so even a 0 would count. IconLock, in
    // contrast, marks each costume not yet owned.
    bind.Lock->SetActive(!isOwned && PriceOf(dress, GetDressType::World));
    bind.IconLock->SetActive(!isOwned);
    bind.ObjSelect->SetActive(DressScrollView::SelectedIndex().Value() == Data->Index);
}

}  // namespace game
