#include "progression/pass/LevelRewardManager.h"

#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "game/common/config/WorldTables.h"
#include "game/common/goods/DataGood.h"
#include "progression/GameLinks.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/persistence/SettingComponent.h"

namespace game {
namespace {

// Before each world had a template of its own, every world from the second used the second's rows.
constexpr int SharedTemplateID = 2;

// A value that the save never held under its own key takes the one that it holds under the older key.
template <class Value>
void TakeOlder(Value& value, const std::string& olderKey) {
    if (Lauch::Setting->HasSetting(value.SaveKey()) || !Lauch::Setting->HasSetting(olderKey)) return;
    value.SetValue(saved::Read(olderKey, value.Value()));
}

}  // namespace

LevelRewardInfo* LevelRewardInfo::Create(Ref<GatePassConfigInfo> configInfo, Ref<game::GoodInfo> goodInfo,
                                         IDataNode* parentNode) {
    auto* row =
        DataNodeVariable::Create<LevelRewardInfo>(Format(ConstClassValue::LevelRewardStr, configInfo->ID), parentNode);
    row->ConfigInfo = configInfo;
    row->GoodInfo = goodInfo;
    row->Init();
    return row;
}

void LevelRewardInfo::Init() {
    IsGetNormal = BindableBoolSave::Create(ConstClassValue::isGetNormalStr, false, SelfDataNode());
    IsGetAd = BindableBoolSave::Create(ConstClassValue::isGetAdStr, false, SelfDataNode());
    IsGetDoubleAd = BindableBoolSave::Create(ConstClassValue::isGetDoubleAdStr, false, SelfDataNode());
    WatchDoubleADCount = BindableIntSave::Create(ConstClassValue::WatchDoubleADCountStr, 0, SelfDataNode());
    IsGetManager = BindableBoolSave::Create(ConstClassValue::isGetManagerStr, false, SelfDataNode());
    IsGetCEO = BindableBoolSave::Create(ConstClassValue::isGetCEOStr, false, SelfDataNode());
}

void LevelRewardInfo::GetFreeReward() {
    Claim(*IsGetNormal, ConfigInfo->NormalRewardID);
}

void LevelRewardInfo::GetADReward() {
    Claim(*IsGetAd, ConfigInfo->AdRewardID);
}

void LevelRewardInfo::GetDoubleADReward() {
    Claim(*IsGetDoubleAd, ConfigInfo->DoubleRewardID);
}

void LevelRewardInfo::GetManagerReward() {
    Claim(*IsGetManager, ConfigInfo->ManagerRewardID);
}

void LevelRewardInfo::GetCEOReward() {
    Claim(*IsGetCEO, ConfigInfo->CEORewardID);
}

void LevelRewardInfo::Claim(BindableBoolSave& isTaken, int rewardID) {
    if (isTaken.Value()) return;
    isTaken.SetValue(true);
    const GoodStruct good = links::FirstGoodOf(rewardID);
    if (good.Type == GoodType::Gold) {
        GoodInfo->AddCount(good.Count);
    } else {
        Lauch::PlayerData->AddGoodCount(good);
    }
    Lauch::Event->Fire(this, ShowGetLevelRewardEventArg::Create());
}

LevelRewardManager* LevelRewardManager::Create(int worldID, Ref<game::GoodInfo> goodInfo,
                                               Ref<game::LevelInfo> levelInfo, IDataNode* parentNode) {
    auto* manager = DataNodeVariable::Create<LevelRewardManager>(ConstClassValue::LevelRewardManagerStr, parentNode);
    manager->WorldID = worldID;
    manager->GoodInfo = goodInfo;
    manager->LevelInfo = levelInfo;
    manager->InitLevelReward();
    return manager;
}

void LevelRewardManager::InitLevelReward() {
    IsBuyManager = BindableBoolSave::Create("IsBuyManager", false, SelfDataNode());
    IsBuyCEO = BindableBoolSave::Create("IsBuyCEO", false, SelfDataNode());
    LevelRewardInfoList.clear();
    const int templateID = ConstClassValue::GetWorldTemplateID(WorldID);
    for (const Ref<GatePassConfigInfo>& row : links::RowsOf<GatePassConfigInfo>()) {
        if (row->WorldID == templateID)
            LevelRewardInfoList.push_back(LevelRewardInfo::Create(row, GoodInfo, SelfDataNode()));
    }
    if (templateID != SharedTemplateID && WorldID > SharedTemplateID) TakeSharedRowClaims();
}

// Older saves kept the claims of worlds from the third on under the shared rows' IDs. A row of the world's own
// template takes, flag by flag, what the shared row of its level holds in this world, so that no reward is offered
// again; a flag that the row has saved itself stays as it is, and a new save holds none of the older keys.
void LevelRewardManager::TakeSharedRowClaims() {
    const std::string prefix = SelfDataNode()->FullName() + IDataNode::PathSplitSeparator.front();
    const std::vector<Ref<GatePassConfigInfo>> rows = links::RowsOf<GatePassConfigInfo>();
    for (const Ref<LevelRewardInfo>& row : LevelRewardInfoList) {
        const auto shared = std::ranges::find_if(rows, [&](const Ref<GatePassConfigInfo>& other) {
            return other->WorldID == SharedTemplateID && other->Level == row->ConfigInfo->Level;
        });
        if (shared == rows.end()) continue;
        const std::string ownStem = row->SelfDataNode()->FullName();
        const std::string olderStem = prefix + Format(ConstClassValue::LevelRewardStr, (*shared)->ID);
        const auto older = [&](const auto& value) { return olderStem + value.SaveKey().substr(ownStem.size()); };
        for (BindableBoolSave* flag :
             {&*row->IsGetNormal, &*row->IsGetAd, &*row->IsGetDoubleAd, &*row->IsGetManager, &*row->IsGetCEO}) {
            TakeOlder(*flag, older(*flag));
        }
        TakeOlder(*row->WatchDoubleADCount, older(*row->WatchDoubleADCount));
    }
}

bool LevelRewardManager::CheckHasNoGetReward() const {
    return std::ranges::any_of(LevelRewardInfoList, [this](const Ref<LevelRewardInfo>& row) {
        return links::LevelOf(*LevelInfo) >= row->ConfigInfo->Level &&
               (!row->IsGetNormal->Value() || (IsBuyManager->Value() && !row->IsGetManager->Value()) ||
                (IsBuyCEO->Value() && !row->IsGetCEO->Value()));
    });
}

}  // namespace game
