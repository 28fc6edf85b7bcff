/*
 * Decides when ads may be shown and passes permitted requests to AdsHandler. Init reads the saved
 * flags, subscribes to the handler's events and starts it; OnFrame then runs the interstitial
 * clock and the banner retries. Events from the handler come back here to clear IsPlayingAD, count
 * rewarded views and run the stored callbacks. View counts and the removal of ads are kept in
 * Preferences.
 */
#include "monetization/publisher/AdManager.h"

#include "engine/prefs/Preferences.h"
#include "engine/scene/Time.h"
#include "monetization/publisher/AdsHandler.h"
#include "monetization/publisher/QVLog.h"
#include "monetization/publisher/SDKBundle.h"

namespace Quorvane {
namespace {

constexpr char Tag[] = "[AdManager]";
constexpr char RewardCountKey[] = "PLAYER_AD_COUNT";
constexpr char InterstitialCountKey[] = "PLAYER_INTERSTITIAL_AD_COUNT";

// These two are stored as 1 or -1.
constexpr char FirstOpenKey[] = "AD_IS_FIRST_OPEN";
constexpr char RemoveAdsKey[] = "REMOVE_NO_KEY";

constexpr int adCountList[] = {1, 5, 10, 15, 20};
constexpr float delayRewardTime = 0.1f;
constexpr float BannerRetrySeconds = 1;

// Saves the new count and reports it only when it is in adCountList. The fifth rewarded view sends
// ad_Reward_Count_5, the sixth sends nothing.
void CountView(const char* key, std::string_view kind) {
    Preferences& store = SystemOf<Preferences>();
    const int count = store.GetInt(key) + 1;
    store.SetInt(key, count);
    if (std::ranges::count(adCountList, count) == 0) return;
    const std::string name = Format("ad_{0}_Count_{1}", kind, count);
    SDKBundle::TrackAppEvent(name);
    SDKBundle::TrackAttributionEvent(name);
}

}  // namespace

void AdManager::Init(bool hasConsent) {
    Preferences& store = SystemOf<Preferences>();
    m_isRemoveAD = store.GetInt(RemoveAdsKey, -1) == 1;
    const bool isFirstOpen = store.GetInt(FirstOpenKey, 1) == 1;
    // A launch with the open interval enabled uses up the first-open state. While the interval is
    // disabled, a first open stays stored as 1, so a later launch with it enabled still gets the
    // first-open time.
    store.SetInt(FirstOpenKey, isFirstOpen && !SDKBundle::IsEnableOpenIntervalTime() ? 1 : -1);
    interIntervalTime = SDKBundle::GetInterIntervalTime();
    if (SDKBundle::IsEnableOpenIntervalTime()) {
        cutdownOpenTime =
            isFirstOpen ? SDKBundle::GetFirstOpenInterIntervalTime() : SDKBundle::GetOpenInterIntervalTime();
        interIntervalTime = cutdownOpenTime;
        store.Save();
    }
    // The clock starts full, so without an opening wait an interstitial is due on the first
    // counted frame. With an opening wait of 30 and a normal interval of 60, the clock stands at
    // 30 when the wait ends and needs about 30 seconds more.
    curInterTime = interIntervalTime;

    AdsHandler& adapter = AdsHandler::Instance();
    adapter.OnInterCloseEvent.Add({this, &AdManager::OnInterClose});
    adapter.OnRVCloseEvent.Add({this, &AdManager::OnRVClose});
    adapter.OnRVRewardUserEvent.Add({this, &AdManager::OnRVRewardUser});
    adapter.OnRVFailedToShowEvent.Add({this, &AdManager::OnRVFailedToShow});
    // The handler is started after the subscriptions, so that none of its events is raised before
    // they are in place.
    adapter.Init(hasConsent);
    QVLog::Log(Tag, "Ads Initialized");
}

int AdManager::RewardAdCount() const {
    return SystemOf<Preferences>().GetInt(RewardCountKey);
}

int AdManager::InterstitialAdCount() const {
    return SystemOf<Preferences>().GetInt(InterstitialCountKey);
}

void AdManager::OnFrame() {
    if (!AdsHandler::Instance().IsInitSuccess) return;
    // Runs ahead of the return below, which would otherwise stop the banner retries as soon as an
    // interstitial is due.
    RetryBanner();
    if (m_isRemoveAD || isReadyInterTime) return;
    if (cutdownOpenTime > 0) {
        cutdownOpenTime = std::max(cutdownOpenTime - Time::Delta(), 0.f);
        if (cutdownOpenTime > 0) return;
        interIntervalTime = SDKBundle::GetInterIntervalTime();
    }
    curInterTime += Time::Delta();
    if (curInterTime < interIntervalTime) return;
    isReadyInterTime = true;
    curInterTime = 0;
}

bool AdManager::IsRewardADReady() const {
    return m_isRemoveAD || AdsHandler::Instance().IsRewardADReady();
}

void AdManager::ShowRewardAD(std::string_view name, std::function<void()> done, std::function<void()> failed) {
    if (!IsRewardADReady()) return;
    AdName = name;
    rewardDoneCallBack = std::move(done);
    rewardFailedCallBack = std::move(failed);
    SDKBundle::TrackCustomEvent("ad_aa_Total_Event",
                                EventArguments{Format("ad_aa_Reward_Showed:ad_{0}_Reward_Showed", name)});
    AdsHandler::Instance().ShowRewardAD();
    IsPlayingAD = true;
}

void AdManager::OnRVRewardUser() {
    CountView(RewardCountKey, "Reward");
    AdName.clear();
    StartRoutine(GrantReward());
}

// Runs the reward callback after a short delay and restarts the interstitial clock first, so that
// an interstitial doesn't follow straight on the reward.
Routine AdManager::GrantReward() {
    co_await Seconds{delayRewardTime};
    ResetInterTime();
    // The stored callback is emptied before it runs. It can then ask for another ad without its
    // new callback being wiped, and it can't run twice for one request.
    if (const std::function<void()> done = std::exchange(rewardDoneCallBack, {})) done();
}

void AdManager::OnRVFailedToShow() {
    IsPlayingAD = false;
    if (const std::function<void()> failed = std::exchange(rewardFailedCallBack, {})) failed();
}

bool AdManager::IsInterstitialADReady() const {
    return AdsHandler::Instance().IsInterstitialADReady();
}

void AdManager::ShowInterstitialAD() {
    if (cutdownOpenTime > 0) return QVLog::Log(Tag, "Skip Inter, CutDown Open Time");
    if (m_isRemoveAD || !isReadyInterTime) {
        return QVLog::Log(Tag, Format("Skip Inter, IsRemoveAD_{0}:InterTime_{1}", m_isRemoveAD, isReadyInterTime));
    }
    if (!IsInterstitialADReady()) return;
    AdsHandler::Instance().ShowInterstitialAD();
    CountView(InterstitialCountKey, "Interstitial");
    IsPlayingAD = true;
    // The clock restarts here and again in OnInterClose, so the full interval is counted from the
    // moment the ad is closed.
    ResetInterTime();
}

void AdManager::OnInterClose() {
    ResetInterTime();
    IsPlayingAD = false;
}

void AdManager::ResetInterTime() {
    isReadyInterTime = false;
    curInterTime = 0;
}

void AdManager::RemoveAds() {
    m_isRemoveAD = true;
    SystemOf<Preferences>().SetInt(RemoveAdsKey, 1);
    HideBannerAD();
}

void AdManager::ShowBannerAD() {
    if (!m_isRemoveAD) AdsHandler::Instance().ShowBannerAD();
}

void AdManager::RetryBanner() {
    // The time is added only while a banner is waiting to be shown, because the first test ends
    // the condition early. ShowBannerAD clears that wish once the banner has loaded.
    if (!AdsHandler::Instance().TryShowBanner || (curWaitBannerTime += Time::Delta()) < BannerRetrySeconds) return;
    curWaitBannerTime = 0;
    ShowBannerAD();
}

void AdManager::HideBannerAD() {
    AdsHandler::Instance().HideBannerAD();
}

void AdManager::DestoryannerAD() {
    AdsHandler::Instance().DestroyBannerAD();
}

float AdManager::GetBannerHeigh() const {
    return Service<AdService>().BannerHeight();
}

bool AdManager::IsBannerADReady() const {
    return AdsHandler::Instance().IsBannerLoad;
}

}  // namespace Quorvane
