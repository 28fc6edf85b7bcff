#include "progression/pass/LevelRewardManager.h"

#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "game/common/config/WorldTables.h"
#include "game/common/goods/DataGood.h"
#include "progression/GameLinks.h"
#include "tarnikhost/events/EventComponent.h"

namespace game {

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
}

bool LevelRewardManager::CheckHasNoGetReward() const {
    return std::ranges::any_of(LevelRewardInfoList, [this](const Ref<LevelRewardInfo>& row) {
        return links::LevelOf(*LevelInfo) >= row->ConfigInfo->Level &&
               (!row->IsGetNormal->Value() || (IsBuyManager->Value() && !row->IsGetManager->Value()) ||
                (IsBuyCEO->Value() && !row->IsGetCEO->Value()));
    });
}

}  // namespace game
