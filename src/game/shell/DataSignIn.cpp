/*
 * Keeps the daily sign-in as two saved values, the time of the last one and a count within the
 * cycle. The state is derived from the time, and the day to show from state and count together.
 */
#include "game/shell/DataSignIn.h"

#include "game/common/config/RewardTables.h"
#include "game/shell/Lauch.h"
#include "tarnik/utility/Utility.h"
#include "tarnikhost/tables/DataTableComponent.h"

namespace game {
namespace {

int CycleLength() {
    return Lauch::DataTable->GetDataTable<SignInConfigInfo>()->Count();
}

}  // namespace

// The keys keep their spelling: existing saves have it.
void DataSignIn::Init() {
    Log::Info("Init DataSignIn");
    lastSigninTimeInfo = BindableLongSave::Create("lastSigininTime", 0, nullptr);
    signinCountInfo = BindableIntSave::Create("SiginDayInfo", 0, nullptr);
}

void DataSignIn::Load() {
    Log::Info("Load DataSignIn");
}

SiginState DataSignIn::SiginState() const {
    return Utility::Time::IsNeedReset(lastSigninTimeInfo->Value()) ? SiginState::Init : SiginState::SignIned;
}

int DataSignIn::CurrentSiginDay() const {
    const int count = signinCountInfo->Value();
    if (SiginState() == SiginState::Init) return count + 1;
    // A count of 0 after signing means the cycle has just wrapped. With 7 rows, the seventh
    // sign-in turns 6 into 0, yet today still shows as day 7; once the state is Init again, it
    // shows day 1.
    return count == 0 ? CycleLength() : count;
}

void DataSignIn::Siginin() {
    if (SiginState() == SiginState::SignIned) return Log::Warning("已经签到过不能在签到");
    lastSigninTimeInfo->SetValue(Clock::UtcNow());
    const int count = signinCountInfo->Value() + 1;
    signinCountInfo->SetValue(count >= CycleLength() ? 0 : count);
}

}  // namespace game
