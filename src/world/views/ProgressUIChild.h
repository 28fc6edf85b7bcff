// The pads on which the player stands to pay for a station or its next level. A pad may offer an ad in place of its
// price.
#pragma once

#include "game/common/MutualData.h"
#include "game/common/TimeKeepData.h"
#include "game/common/binding/EntityChildView.h"
#include "world/model/ModuleInfo.h"
#include "world/scene/TriggerComponent.h"
#include "world/scene/WorldBinds.h"

namespace game {

struct BaseProgressData : IReference {
    void Clear() override {}

    // In percent, at each roll.
    float ShowAdProbablity = 0;
    // Seconds for which an offer stands.
    float Duration = 0;
};

struct UnlockProgressData : BaseProgressData {
    static UnlockProgressData* Create(float showAdProbablity, float duration, UnlockDataProgressGood& unlockInfo,
                                      IUnlockSendInteraface& sendTarget);

    Ref<UnlockDataProgressGood> UnlockInfo;
    Ref<IUnlockSendInteraface> SendTarget;
};

struct LevelProgressData : BaseProgressData {
    static LevelProgressData* Create(float showAdProbablity, float duration, ModuleTakeLevelTakeConfig& levelModuleData,
                                     ILevelUpSendInterface& sendTarget);

    Ref<ModuleTakeLevelTakeConfig> LevelModuleData;
    Ref<GrowUpProgressGood> LevelInfo;
    Ref<ILevelUpSendInterface> SendTarget;
};

class BaseProgressUIChild : public EntityChildViewBindBehaviour<ProgressUIBind>, public ITouchProgressDataInterface {
public:
    bool IsAdOffered() const { return m_IsAdOffered; }
    double RemainingCost() { return GetAllCost() - GetCurrentGold(); }

    float GetMaxProgress() override;
    bool CanAddValue() override;
    void RefreshProgress(float currentProgress, IPickUpInterface& pickUpTarget) override;
    void ShowTriggerEffect() override;
    void CancelTriggerEffect() override;

    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Clear() override;

protected:
    virtual bool CanShow() = 0;
    virtual double GetAllCost() = 0;
    virtual double GetCurrentGold() = 0;
    virtual GoodInfo& GetGoodInfo() = 0;
    // The last instalment may release this pad.
    virtual void AddGetGold(double gold) = 0;
    // What the ad pays for. It may run after this pad is gone.
    virtual std::function<void()> ShowAdFinish() = 0;

    // The panel, the bar and the price, as the record has them.
    void Redraw();
    void SetBar(float progress);

    // From the request until the player steps off or the ad has paid.
    bool m_IsWaitingForAd = false;

private:
    void AskForAd();
    void Pay(float progress, IPickUpInterface& payer);
    void ThrowBanknote(IPickUpInterface& payer);
    void ShowRemainingCost();
    void StopSound();
    // On the pad, a step from it, or on his way to it. Asked each frame, as it follows his way.
    bool IsPlayerAtHand();
    void ShowCanShowAd();
    void OfferAd(bool isOffered);
    bool RollAd() const;

    Ref<BaseProgressData> m_Data;
    Ref<TouchProgressComponent> m_Touch;
    Ref<TimeKeepData> m_BanknoteTimer;
    Ref<TimeKeepData> m_AdTimer;
    Vec3 m_RestScale{1};
    bool m_IsAdOffered = false;
    bool m_IsTouched = false;
    // Whether the player came on toward the pad when last asked, which holds its offer while he goes round on the way.
    bool m_IsApproached = false;
    std::optional<int> m_Sound;
};

class UnlockProgressUIChild : public BaseProgressUIChild {
public:
    bool CanAddValue() override { return !Data->UnlockInfo->IsUnlocked() && BaseProgressUIChild::CanAddValue(); }
    void OnShow(const UserData& userData) override;

private:
    bool CanShow() override { return Data->SendTarget->CanUnlockShow(); }
    double GetAllCost() override { return Data->UnlockInfo->GetUnlockCost(); }
    double GetCurrentGold() override { return Data->UnlockInfo->GetGold->Value(); }
    GoodInfo& GetGoodInfo() override { return *Data->UnlockInfo->GoodInfo; }
    void AddGetGold(double gold) override { Data->UnlockInfo->AddGetGold(gold); }
    std::function<void()> ShowAdFinish() override;
    void ShowUnlockInfo();

    Ref<UnlockProgressData> Data;
};

// One stand pays for one level.
class LevelProgressUIChild : public BaseProgressUIChild {
public:
    bool CanAddValue() override;
    void ShowTriggerEffect() override;
    void OnShow(const UserData& userData) override;

private:
    bool CanShow() override { return Data->SendTarget->CanLevelShow(); }
    double GetAllCost() override { return Data->LevelInfo->GetLevelUpCost(); }
    double GetCurrentGold() override { return Data->LevelInfo->GetGold->Value(); }
    GoodInfo& GetGoodInfo() override { return *Data->LevelInfo->GoodInfo; }
    void AddGetGold(double gold) override { Data->LevelInfo->AddGetGold(gold); }
    std::function<void()> ShowAdFinish() override;
    void OnLevelChange();
    void OpenChoice() const;

    Ref<LevelProgressData> Data;
    // The level at which the player stepped on.
    int canLv = 0;
};

}  // namespace game
