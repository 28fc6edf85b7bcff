/*
 * Routes the game's ad calls to one interstitial object and one rewarded object, both built in
 * Load. The unique_ptrs own them and the public Refs point at the same objects, so Load has to run
 * before OnUpdate or a show call dereferences them. Pass rules and automatic show rules are
 * likewise handed on to those objects.
 */
#include "monetization/DataAdvertising.h"

#include "tarnikhost/host/Log.h"

namespace game {

void DataAdvertising::Init() {
    Log::Info("Init DataAdvertising");
}

void DataAdvertising::Load() {
    Log::Info("Load DataAdvertising");
    IsLoaded = true;
    m_PassAdvertising = BindableBoolSave::Create(Format(AdverstisingStr, PassAdvertisingStr), false, nullptr);
    InterstitialAD = (m_AdvertisingInterstitial = std::make_unique<AdvertisingInterstitial>()).get();
    RewardAD = (m_AdvertisingRewardADInfo = std::make_unique<AdvertisingRewardADInfo>()).get();
    LoadAdvertisingAutoInfo();
}

void DataAdvertising::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    InterstitialAD->OnUpdate(elapseSeconds, realElapseSeconds);
    RewardAD->OnUpdate(elapseSeconds, realElapseSeconds);
}

void DataAdvertising::SetPassAdvertising(bool pass) {
    if (pass != PassAdvertising()) m_PassAdvertising->SetValue(pass);
}

void DataAdvertising::ShowRewardAD(std::function<void()> callBack, std::string_view adType, bool mustShow) {
    // The interstitial's count is reset as soon as a rewarded ad is asked for, whether or not that
    // ad then plays.
    InterstitialAD->ResetCount();
    RewardAD->PlayAdvertising(mustShow, std::move(callBack), adType);
}

void DataAdvertising::ShowRewardAD(bool mustShow) {
    ShowRewardAD([] {}, mustShow);
}

void DataAdvertising::AddPassFun(AdvertisingType type, std::function<bool()> passFun) {
    if (type == AdvertisingType::InterstitialAD) {
        InterstitialAD->canPassFun = std::move(passFun);
    } else if (type == AdvertisingType::Reward) {
        RewardAD->canPassFun = std::move(passFun);
    }
}

}  // namespace game
