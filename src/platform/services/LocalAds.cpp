/*
 * Plays an ad's life on the machine itself and reports its steps to the game through
 * Given.OnNotice. Load answers later and marks the format as loaded; Show spends that mark, except
 * for a banner, and puts up a screen. Interstitial and rewarded cards count down and end in Close,
 * by their button or at zero. While m_Card is set, no format is ready.
 */
#include "platform/services/LocalAds.h"

#include "base/Console.h"
#include "base/Format.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Time.h"

namespace platform {
namespace {

constexpr double RewardHandOverSeconds = 0.15;

bool IsConfigured(AdFormat format, const std::string& unitId) {
    if (unitId.empty()) Console::Error(Format("No ad unit id is configured for {0} ads.", format));
    return !unitId.empty();
}

}  // namespace

void LocalAds::Initialize(Setup setup) {
    Given = std::move(setup);
    m_IsLoaded = {};
    Reply(Given.OnReady);
}

void LocalAds::ShowDebugger() {
    Console::Info("[ads] The stand-in has no debugger.");
}

void LocalAds::Load(AdFormat format, const std::string& unitId) {
    if (!IsConfigured(format, unitId)) return;
    m_Units[static_cast<size_t>(format)] = unitId;
    Reply([this, format] { FinishLoading(format); });
}

void LocalAds::FinishLoading(AdFormat format) {
    // A rewarded load that would finish too soon tries again a frame later, until game time
    // reaches m_NextRewardedAt. While game time stands still, the load waits too.
    if (format == AdFormat::Rewarded && Time::PreciseNow() < m_NextRewardedAt) {
        return After(0, [this, format] { FinishLoading(format); });
    }
    Loaded(format) = Answers != Answer::Refuse;
    Loaded(format) ? Notify(AdNotice::Loaded, format) : Notify(AdNotice::LoadFailed, format, "no fill");
}

bool LocalAds::IsReady(AdFormat format, const std::string& unitId) const {
    return IsConfigured(format, unitId) && m_IsLoaded[static_cast<size_t>(format)] && !m_Card;
}

void LocalAds::Show(AdFormat format, const std::string& unitId) {
    // Asked before the mark is cleared, since IsReady reads it. A failed showing spends the mark
    // as well, so the format then needs a new Load.
    const bool canShow = IsReady(format, unitId) && Answers != Answer::Fail;
    if (format != AdFormat::Banner) Loaded(format) = false;
    if (!canShow) return Reply([this, format] { Notify(AdNotice::DisplayFailed, format, "the ad can not be shown"); });
    if (Answers != Answer::Never) Display(format);
}

void LocalAds::Display(AdFormat format) {
    // Goes through After and not Reply: these notices ignore Delay and come once Show has
    // returned.
    After(0, [this, format] {
        Notify(AdNotice::Displayed, format);
        Notify(AdNotice::RevenuePaid, format);
    });
    if (format == AdFormat::Banner) HideBanner();
    SceneObject& screen = ShowScreen(format == AdFormat::Banner ? "ad_banner" : "ad_card");
    screen.FindBelow("AdPicture")->GetComponent<Button>()->Clicked.Add([this, format] {
        Notify(AdNotice::Clicked, format);
    });
    if (format == AdFormat::Banner) {
        screen.FindBelow("AdPicture")->GetComponent<Image>()->Color = m_BannerBackground;
        m_Banner = &screen;
        return;
    }
    m_Showing = format;
    m_Card = &screen;
    screen.FindBelow("RewardNote")->SetActive(format == AdFormat::Rewarded);
    screen.FindBelow("AdClose")->GetComponent<Button>()->Clicked.Add([this] { Close(false); });
    CountDown(format == AdFormat::Rewarded ? RewardedSeconds : InterstitialSeconds);
}

void LocalAds::CountDown(int secondsLeft) {
    if (secondsLeft == 0) return Close(true);
    SetText(*m_Card, "Countdown", ToText(secondsLeft));
    // A rewarded card shows 3, 2, 1 and closes at 0. This call can outlive its card, so it goes on
    // only while the same card is open; the first test keeps two empty references from matching.
    After(1, [this, card = m_Card, secondsLeft] {
        if (card && card == m_Card) CountDown(secondsLeft - 1);
    });
}

void LocalAds::Close(bool wasWatched) {
    // The card's button still works in the frame in which its countdown ends.
    if (!m_Card) return;
    std::exchange(m_Card, nullptr)->Destroy();
    if (wasWatched && m_Showing == AdFormat::Rewarded) {
        // Set before the notice, so that a Load made by its listener already waits. After a close
        // at 10 with a frame of 0.02 seconds, rewarded loads finish from 10.17 on.
        m_NextRewardedAt = Time::PreciseNow() + RewardHandOverSeconds + Time::Delta();
        Notify(AdNotice::Rewarded, m_Showing);
    }
    Notify(AdNotice::Hidden, m_Showing);
}

void LocalAds::HideBanner() {
    if (m_Banner) std::exchange(m_Banner, nullptr)->Destroy();
}

void LocalAds::DestroyBanner() {
    HideBanner();
    // Unlike a hidden banner, a destroyed one has to be loaded again before it can show.
    Loaded(AdFormat::Banner) = false;
}

float LocalAds::BannerHeight() const {
    return m_Banner ? m_Banner->FindBelow("AdPicture")->GetComponent<RectTransform>()->Height() : 0;
}

void LocalAds::Notify(AdNotice notice, AdFormat format, const std::string& error) {
    if (Given.OnNotice)
        Given.OnNotice(notice, {format, m_Units[static_cast<size_t>(format)], Name(), "", RevenuePerAd, error});
}

}  // namespace platform
