/*
 * Loads a node for each costume row and, for each type with a row owned by default, a saved id of
 * the costume worn. Load fills both collections and the other DataDress methods read them, so it
 * has to run first. Ownership sits in each costume's own saved flag, apart from what is worn.
 * Getting a costume and changing into one both store the new value before they fire their event,
 * so a listener that reads the state finds it up to date.
 */
#include "progression/dress/DataDress.h"

#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "game/common/config/RewardTables.h"
#include "progression/GameLinks.h"
#include "tarnikhost/events/EventComponent.h"

namespace game {

DressInfo* DressInfo::Create(Ref<DressConfigInfo> dressConfigInfo) {
    auto* dress = DataNodeVariable::Create<DressInfo>(Format(ConstClassValue::DressStr, dressConfigInfo->ID));
    // Init reads the ownership default from ConfigInfo, so this has to be set before it runs.
    dress->ConfigInfo = dressConfigInfo;
    dress->Init();
    return dress;
}

void DressInfo::Init() {
    IsOwner = BindableBoolSave::Create(ConstClassValue::IsOwner, ConfigInfo->DefaultOwn, SelfDataNode());
    ShowADCount = BindableIntSave::Create(ConstClassValue::ShowADCount, 0, SelfDataNode());
}

void DressInfo::GetDress() {
    IsOwner->SetValue(true);
    Lauch::Event->Fire(this, AddDressEventArg::Create(ConfigInfo));
}

void DataDress::Load() {
    UseDressDict.clear();
    DressInfoList.clear();
    for (const Ref<DressConfigInfo>& row : links::RowsOf<DressConfigInfo>()) {
        // The first row of a type that is owned by default creates the slot. If rows 3 and 5 share
        // a type and are both owned by default, 3 is the starting costume and 5 is just added to
        // the list.
        if (row->DefaultOwn && !UseDressDict.contains(row->DressType)) {
            BindableIntSave& worn =
                *BindableIntSave::Create(Format(ConstClassValue::DressUseStr, row->DressType), row->ID, nullptr);
            UseDressDict[row->DressType] = &worn;
            // A costume that the tables no longer have is taken off.
            const bool isKnown = std::ranges::any_of(links::RowsOf<DressConfigInfo>(), [&](const auto& dress) {
                // Both the id and the type must match, so an id that now belongs to another type
                // is replaced by this row's id too.
                return dress->ID == worn.Value() && dress->DressType == row->DressType;
            });
            if (!isKnown) worn.Replace(row->ID, "is no costume of this kind");
        }
        DressInfoList.push_back(DressInfo::Create(row));
    }
    // The player, the wardrobe and the leaderboard all show what is worn; without a first costume there is nothing.
    if (!UseDressDict.contains(DressType::Character))
        throw Error(
            "config/DressConfig: expected a row with DressType Character and DefaultOwn: true, the costume "
            "that the player wears at first");
}

void DataDress::GetAllDressUpInfoByType(DressType itemType, std::vector<Ref<DressInfo>>& list) const {
    // Whatever the caller had in the list is overwritten, and a type without costumes leaves it
    // empty.
    list = DressInfoList;
    std::erase_if(list, [&](const Ref<DressInfo>& dress) { return dress->ConfigInfo->DressType != itemType; });
}

void DataDress::ChangeDress(Ref<DressConfigInfo> dressConfigInfo) {
    const auto slot = UseDressDict.find(dressConfigInfo->DressType);
    // A type with no row owned by default has no slot, so nothing is stored and no event is fired.
    if (slot == UseDressDict.end()) return;
    slot->second->SetValue(dressConfigInfo->ID);
    Lauch::Event->Fire(this, ChangeDressEventArg::Create(dressConfigInfo));
}

int DataDress::GetOwnerDressCount() const {
    return static_cast<int>(
        std::ranges::count_if(DressInfoList, [](const auto& dress) { return dress->IsOwner->Value(); }));
}

float DataDress::GetDressAblityValue(DressAblityType dressAblityType) const {
    float sum = 0;
    for (const Ref<DressInfo>& dress : DressInfoList) {
        const DressConfigInfo& row = *dress->ConfigInfo;
        // Values of the same ability add up: two owned costumes worth 1 and 2 give 3, and with
        // none owned the sum stays 0.
        if (row.DressAblityType == dressAblityType && dress->IsOwner->Value()) sum += row.DressAblityValue;
    }
    return sum;
}

}  // namespace game
