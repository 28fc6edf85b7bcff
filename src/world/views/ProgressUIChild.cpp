#include "world/views/ProgressUIChild.h"

#include "base/Random.h"
#include "engine/animation/Tween.h"
#include "engine/canvas/Image.h"
#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "game/shell/Lauch.h"
#include "monetization/DataAdvertising.h"
#include "tarnik/utility/BigNumber.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/sound/SoundComponent.h"
#include "tarnikhost/touch/TouchScreenComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/level/UIModuleLevelChoose.h"
#include "ui/widgets/CustomLabel.h"
#include "world/WorldEntity.h"
#include "world/money/MoneyEntity.h"

namespace game {
namespace {

constexpr double EmptyWallet = 1e-7;
constexpr float TouchedScale = 1.1f;
constexpr float ScaleSpeed = 0.5f;
constexpr float SecondsBetweenRolls = 30;
constexpr float SecondsBetweenBanknotes = 0.1f;
constexpr float BanknoteScale = 1.2f;
constexpr float BanknoteGrowSeconds = 0.2f;
constexpr float BanknoteJumpHeight = 3;
// From the middle of a pad over the floor: one as near as this is taken to be on his way onto it, a few steps off, and
// one who stood looking at "Free" there and then walked on would pay the price unseen were the offer to end meanwhile.
constexpr float StepOntoReach = 3.5f;
// Nor is one who walks toward it from further off, as far as this and within this angle of the way to it, in degrees:
// players who had seen "Free" there walked to it as the offer ran out, and stepped onto the price.
constexpr float HeadingReach = 10;
constexpr float HeadingAngle = 30;
// Once he heads for it so, he may go round what stands between, a bin or a table, well aslant of the straight way: the
// offer holds until he turns further away than this, stops or leaves.
constexpr float RoundAngle = 110;

template <class Data>
Data* CreatePadData(float showAdProbablity, float duration) {
    auto* data = ReferencePool::Acquire<Data>();
    data->ShowAdProbablity = showAdProbablity;
    data->Duration = duration;
    return data;
}

}  // namespace

UnlockProgressData* UnlockProgressData::Create(float showAdProbablity, float duration,
                                               UnlockDataProgressGood& unlockInfo, IUnlockSendInteraface& sendTarget) {
    auto* data = CreatePadData<UnlockProgressData>(showAdProbablity, duration);
    data->UnlockInfo = &unlockInfo;
    data->SendTarget = &sendTarget;
    return data;
}

LevelProgressData* LevelProgressData::Create(float showAdProbablity, float duration,
                                             ModuleTakeLevelTakeConfig& levelModuleData,
                                             ILevelUpSendInterface& sendTarget) {
    auto* data = CreatePadData<LevelProgressData>(showAdProbablity, duration);
    data->LevelModuleData = &levelModuleData;
    data->LevelInfo = levelModuleData.LevelInfo;
    data->SendTarget = &sendTarget;
    return data;
}

void BaseProgressUIChild::OnShow(const UserData& userData) {
    EntityChildViewBindBehaviour::OnShow(userData);
    m_Data = &userData.Get<BaseProgressData>();
    m_Touch = BindComponent->UI->GetComponent<TouchProgressComponent>();
    m_Touch->SendTarget = this;
    m_RestScale = BindComponent->UI->LocalScale();
    m_IsAdOffered = RollAd();
    m_IsApproached = false;
    Redraw();
    BindComponent->UI->SetActive(CanShow());
}

void BaseProgressUIChild::OnUpdate(float elapseSeconds, float) {
    SceneObject& pad = *BindComponent->UI;
    pad.SetActive(CanShow());
    if (!pad.IsActiveSelf()) return pad.SetLocalScale(m_RestScale);
    pad.SetLocalScale(
        MoveTowards(pad.LocalScale(), m_RestScale * (m_IsTouched ? TouchedScale : 1), ScaleSpeed * elapseSeconds));
    // No ad is ready while one is playing, which must not turn the pad back into a paying one.
    if (!m_IsWaitingForAd) ShowCanShowAd();
}

void BaseProgressUIChild::Clear() {
    EntityChildViewBindBehaviour::Clear();
    StopSound();
    m_Touch->SendTarget = nullptr;
    BindComponent->UI->SetLocalScale(m_RestScale);
    ReferencePool::ReleaseIfHeld(m_BanknoteTimer);
    ReferencePool::ReleaseIfHeld(m_AdTimer);
    ReferencePool::ReleaseIfHeld(m_Data);
}

float BaseProgressUIChild::GetMaxProgress() {
    const double wallet = GetGoodInfo().Count();
    if (m_IsAdOffered || wallet >= RemainingCost()) return 1;
    // Just short of the price must not round up to a full bar.
    return std::min(static_cast<float>((GetCurrentGold() + wallet) / GetAllCost()), std::nextafter(1.f, 0.f));
}

// A pad also waits while a dialog takes the screen, as a break that opens while the player stands on it: it would take
// his money unseen and open its own form over the dialog when done.
bool BaseProgressUIChild::CanAddValue() {
    const Ref<UIForm> dialog = Lauch::UI->TopDialog();
    if (dialog && dialog->BlocksControl()) return false;
    return !m_IsWaitingForAd && (!m_IsAdOffered || Lauch::Advertising->RewardADReady());
}

void BaseProgressUIChild::RefreshProgress(float currentProgress, IPickUpInterface& pickUpTarget) {
    BindComponent->progress->FillAmount = currentProgress;
    if (m_IsAdOffered) {
        if (currentProgress >= 1) AskForAd();
    } else if (RemainingCost() <= 0) {
        AddGetGold(0);
    } else if (GetGoodInfo().Count() > EmptyWallet) {
        Pay(currentProgress, pickUpTarget);
    } else {
        ReferencePool::ReleaseIfHeld(m_BanknoteTimer);
    }
}

void BaseProgressUIChild::AskForAd() {
    m_IsWaitingForAd = true;
    Lauch::Event->Fire(this, ChallengeAddIntegralEventArg::Create(ChallengeIntegralSource::WatchAD));
    Lauch::Advertising->ShowRewardAD(ShowAdFinish(), "BaseProgressUIChild");
}

void BaseProgressUIChild::Pay(float progress, IPickUpInterface& payer) {
    const Ref self = this;
    const double due = (progress == 1 ? GetAllCost() : std::ceil(GetAllCost() * progress)) - GetCurrentGold();
    if (due >= 0) AddGetGold(std::min(due, GetGoodInfo().Count()));
    if (!self) return;
    ShowRemainingCost();

    // None is thrown that would land after the bar is full.
    if (progress + MoneyEntity::JumpTime * m_Touch->speed > 1) return ReferencePool::ReleaseIfHeld(m_BanknoteTimer);
    if (!m_BanknoteTimer || m_BanknoteTimer->Progress() == 1) ThrowBanknote(payer);
}

void BaseProgressUIChild::ThrowBanknote(IPickUpInterface& payer) {
    ReferencePool::ReleaseIfHeld(m_BanknoteTimer);
    m_BanknoteTimer = TimeKeepData::Create(SecondsBetweenBanknotes, true);
    const Ref note = MoneyEntity::Show(nullptr, payer.GetPickToPos(Space::World), Space::World);
    Tween::Scale(note->Node(), BanknoteScale, BanknoteGrowSeconds);
    note->JumpGetGold(nullptr, Root->Position(), BanknoteJumpHeight);
    if (!m_Sound) m_Sound = Lauch::Sound->PlaySound(ConstClassValue::CostMoneySound, ConstClassValue::EffectGroup);
}

void BaseProgressUIChild::ShowTriggerEffect() {
    m_IsTouched = true;
}

void BaseProgressUIChild::CancelTriggerEffect() {
    m_IsTouched = m_IsWaitingForAd = false;
    StopSound();
    if (m_IsAdOffered) SetBar(0);
}

void BaseProgressUIChild::StopSound() {
    if (const std::optional<int> sound = std::exchange(m_Sound, std::nullopt)) Lauch::Sound->StopSound(*sound);
}

void BaseProgressUIChild::Redraw() {
    BindComponent->Cost->SetActive(!m_IsAdOffered);
    BindComponent->AD->SetActive(m_IsAdOffered);
    const double cost = GetAllCost();
    SetBar(m_IsAdOffered || cost == 0 ? 0 : static_cast<float>(GetCurrentGold() / cost));
    ShowRemainingCost();
}

void BaseProgressUIChild::SetBar(float progress) {
    BindComponent->progress->FillAmount = m_Touch->currentProgress = progress;
}

void BaseProgressUIChild::ShowRemainingCost() {
    BindComponent->lb_Cost->SetText(BigNumber(std::ceil(RemainingCost())).ToString());
}

bool BaseProgressUIChild::IsPlayerAtHand() {
    if (m_IsTouched) return m_IsApproached = true;
    const Ref<SceneObject> player = WorldEntity::Current() ? WorldEntity::Current()->PlayerNode() : nullptr;
    if (!player) return m_IsApproached = false;
    const Vec3 apart = (player->Position() - BindComponent->UI->Position()) * Vec3(1, 0, 1);
    const float distance = glm::length(apart);
    if (distance < StepOntoReach) return m_IsApproached = true;
    const Vec2 heading = Lauch::TouchScreen ? Lauch::TouchScreen->ClientControlData->PlayerInput : Vec2(0);
    if (distance >= HeadingReach || glm::length(heading) == 0) return m_IsApproached = false;
    const Vec2 toPad = -Vec2(apart.x, apart.z) / distance;
    const float within = m_IsApproached ? RoundAngle : HeadingAngle;
    return m_IsApproached = glm::dot(Normalized(heading), toPad) > std::cos(glm::radians(within));
}

void BaseProgressUIChild::ShowCanShowAd() {
    // An offer comes and goes only while nobody stands on the pad or a step from it: one who stepped onto "Free" would
    // otherwise pay the price unseen, as the ad he was to watch is still loading, or not ready while another plays, or
    // as the offer ran out in the moment he came.
    const bool isAtHand = IsPlayerAtHand();
    const bool isHeld = m_IsAdOffered && isAtHand;
    if (!Lauch::Advertising->RewardADReady()) return OfferAd(isHeld);
    if (!m_IsAdOffered && m_Touch->currentProgress != 0) return ReferencePool::ReleaseIfHeld(m_AdTimer);

    if (!m_AdTimer) m_AdTimer = TimeKeepData::Create(m_IsAdOffered ? m_Data->Duration : SecondsBetweenRolls, true);
    const float waited = m_AdTimer->Progress();
    if (m_IsAdOffered) BindComponent->ADProgress->FillAmount = 1 - waited;
    if (waited < 1 || isHeld) return;
    ReferencePool::ReleaseIfHeld(m_AdTimer);
    OfferAd(RollAd());
}

void BaseProgressUIChild::OfferAd(bool isOffered) {
    if (std::exchange(m_IsAdOffered, isOffered) != isOffered) Redraw();
}

bool BaseProgressUIChild::RollAd() const {
    return Random::Range(0.f, 100.f) < m_Data->ShowAdProbablity;
}

void UnlockProgressUIChild::OnShow(const UserData& userData) {
    Data = &userData.Get<UnlockProgressData>();
    BaseProgressUIChild::OnShow(userData);
    if (Data->UnlockInfo->IsUnlocked()) return ShowUnlockInfo();
    Data->SendTarget->ShowLockInfo();
    Register(*Data->UnlockInfo->IsUnlock, [this](bool) { ShowUnlockInfo(); });
}

void UnlockProgressUIChild::ShowUnlockInfo() {
    BindComponent->UI->SetActive(false);
    Data->SendTarget->ShowUnlockInfo();
}

std::function<void()> UnlockProgressUIChild::ShowAdFinish() {
    return [record = Data->UnlockInfo] { record->Unlock(); };
}

void LevelProgressUIChild::OnShow(const UserData& userData) {
    Data = &userData.Get<LevelProgressData>();
    BaseProgressUIChild::OnShow(userData);
    GrowUpProgressGood& record = *Data->LevelInfo;
    canLv = record.Level();
    Register(*record.CurrentLevel, [this](int) { OnLevelChange(); });
    if (record.Level() > 0 && record.ChooseIndex->Value() == GrowUpProgressGood::NoChoice) OpenChoice();
}

bool LevelProgressUIChild::CanAddValue() {
    return Data->LevelInfo->Level() == canLv && !Data->LevelInfo->IsMaxLevel() && BaseProgressUIChild::CanAddValue();
}

void LevelProgressUIChild::ShowTriggerEffect() {
    BaseProgressUIChild::ShowTriggerEffect();
    canLv = Data->LevelInfo->Level();
}

std::function<void()> LevelProgressUIChild::ShowAdFinish() {
    return [record = Data->LevelInfo, level = canLv] {
        if (record->Level() == level) record->UpLevel();
    };
}

void LevelProgressUIChild::OnLevelChange() {
    m_IsWaitingForAd = false;
    BindComponent->UI->SetActive(CanShow());
    Redraw();
    Data->LevelInfo->ChooseIndex->SetValue(GrowUpProgressGood::NoChoice);
    OpenChoice();
}

void LevelProgressUIChild::OpenChoice() const {
    Lauch::UI->OpenUIForm<UIModuleLevelChoose>(Data->LevelModuleData, false);
}

}  // namespace game
