/*
 * Makes up the scores of the other entries in a ranking from the time that has passed. Each rank
 * has a final score, and RefreshRankIntegral places the entry on a growth curve towards it, with a
 * little random jitter. The client's own entry is left alone.
 */
#include "progression/rank/PlayerRankInfo.h"

#include "base/Random.h"
#include "game/common/ConstClassValue.h"
#include "game/common/config/FeatureTables.h"
#include "progression/rank/RankChallengeInfo.h"

namespace game {
namespace {

// An exponent of 0 would put everyone at the final score from the very start.
constexpr float LeastExponent = 0.1f;
// A score strays from its curve by up to this part of itself.
constexpr int JitterDivisor = 50;

int RoundHalfToEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// First place draws from its own range; the others lie on a straight line from that range's
// maximum down to the last place's target. With 11 ranks, a maximum of 1000 and a last target of
// 200, rank 6 is halfway and gets 600.
int FinalScoreOf(int rankIndex, const RankChallengeValueConifgInfo& row) {
    if (rankIndex == 1) return Random::Range(row.FirstPlaceTargetMin, row.FirstPlaceTargetMax + 1);
    const double place = static_cast<double>(rankIndex - 1) / (RankChallengeInfo::GetRankCount() - 1);
    const float drop = static_cast<float>(row.LastPlaceTarget - row.FirstPlaceTargetMax);
    return RoundHalfToEven(static_cast<float>(row.FirstPlaceTargetMax) +
                           drop * std::clamp(static_cast<float>(place), 0.f, 1.f));
}

}  // namespace

PlayerRankInfo* PlayerRankInfo::Create(std::string playerName, int rankIndex, bool isClient, IDataNode* parentNode) {
    auto* entry =
        DataNodeVariable::Create<PlayerRankInfo>(Format(ConstClassValue::PlayerRankInfoStr, playerName), parentNode);
    entry->PlayerName = std::move(playerName);
    entry->Init(rankIndex, isClient);
    return entry;
}

void PlayerRankInfo::Init(int rankIndex, bool isClient) {
    RankIndex = rankIndex;
    IsClient = isClient;
    RankIntegralInfo = BindableIntSave::Create(ConstClassValue::RankIntegralInfoStr, 0, SelfDataNode());
}

void PlayerRankInfo::RefreshRankIntegral(const RankChallengeInfo* info) {
    if (IsClient || !info || !(info->Duration() > 0)) return;
    const RankChallengeValueConifgInfo& row = *info->ConfigInfo;
    const double progress = std::clamp(ToSeconds(Clock::UtcNow() - info->StartTime) / row.Duration, 0.0, 1.0);
    // An exponent below 1 makes scores rise fast early on: with 0.5, a quarter of the time gives
    // half the score.
    const double curve = std::pow(progress, std::clamp(row.GrowthCurveExponent, LeastExponent, 1.f));
    const int onCurve = RoundHalfToEven(static_cast<float>(curve * FinalScoreOf(RankIndex, row)));
    // At 1000 points the jitter is up to 20 either way; below 50 the division gives 0, so it is
    // held at 1. The outer max keeps a score near 0 from turning negative.
    const int jitter = std::max(1, onCurve / JitterDivisor);
    RankIntegralInfo->SetValue(std::max(0, onCurve + Random::Range(-jitter, jitter + 1)));
}

}  // namespace game
