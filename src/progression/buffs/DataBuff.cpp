/*
 * Keeps a list of buffs, each with a saved end time, a function for its ratio and a flag for an
 * end not yet announced. Whether a buff runs is decided by comparing its end with the UTC clock.
 * AddBuffTime sets the flag and OnUpdate clears it, and both fire the change event. Init fills the
 * list, so it comes before any lookup.
 */
#include "progression/buffs/DataBuff.h"

#include "game/common/GameEvents.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/events/EventComponent.h"

namespace game {
namespace {

// Unlike the others, this is not a tuning value less one.
constexpr float EatSpeedUpRatio = 1.8f;

}  // namespace

void DataBuff::Init() {
    Log::Info("Init DataBuff");
    m_BuffList.clear();
    LoadBuff();
}

void DataBuff::Load() {
    Log::Info("Load DataBuff");
    IsLoaded = true;
}

void DataBuff::OnUpdate(float, float) {
    for (const Buff& buff : m_BuffList) {
        if (!buff.IsOpen || CheckActive(buff.Type)) continue;
        // Cleared before the event goes out, so one expiry is announced once; others wait for the
        // next frames.
        buff.IsOpen = false;
        return Lauch::Event->Fire(this, BuffChangeEventArg::Create(buff.Type));
    }
}

void DataBuff::LoadBuff() {
    using enum BuffType;
    for (const BuffType type : {NoAD, Speed, Capacity, HireCapity, HireSpeed, EatSpeedUp}) {
        // The function runs at each GetBuffRatio, so it gives the App's tuning value of that
        // moment.
        AddBuffInfo(type, [type] { return GetBuffRatioValue(type); });
    }
    IsRideDuck = BindableBoolSave::Create("IsRideDuck", false);
    IsRideCar = BindableBoolSave::Create("IsRideCar", false);
}

void DataBuff::AddBuffInfo(BuffType buffType, std::function<float()> ratioBuffValue) {
    // A second registration is ignored and the first ratio function stays.
    if (std::ranges::find(m_BuffList, buffType, &Buff::Type) != m_BuffList.end()) return;
    IDataNode& node = saved::NodeAt(Format(BuffStr, buffType), nullptr);
    node.SetData(VarString::Create(NameOf(buffType)));
    m_BuffList.push_back({buffType, std::move(ratioBuffValue), BindableLongSave::Create(BuffEndTimeStr, 0, &node)});
    // A buff still running from an earlier session will have its end announced; one that ran out
    // in the meantime will not.
    m_BuffList.back().IsOpen = CheckActive(buffType);
}

void DataBuff::AddBuffTime(BuffType buffType, float addTime) {
    const Buff* buff = Find(buffType, "AddBuffTime not find buffType:{0}");
    if (!buff) return;
    // Time adds to what is left, or starts from now if nothing is. With 60 seconds added at second
    // 130, an end at 150 becomes 210, and an end at 100 becomes 190.
    buff->EndTime->SetValue(std::max(buff->EndTime->Value(), Clock::UtcNow()) + FromSeconds(addTime));
    buff->IsOpen = true;
    Lauch::Event->Fire(this, BuffChangeEventArg::Create(buffType));
}

bool DataBuff::CheckActive(BuffType buffType) const {
    const Buff* buff = Find(buffType, "CheckActive not find buffType:{0}");
    return buff && Clock::UtcNow() < buff->EndTime->Value();
}

Ticks DataBuff::GetEndTime(BuffType buffType) const {
    const Buff* buff = Find(buffType, "not find buffType:{0}");
    return buff ? buff->EndTime->Value() : 0;
}

float DataBuff::GetBuffRatio(BuffType buffType) const {
    const Buff* buff = Find(buffType, "not find buffName:{0}");
    // Given whether or not the buff is running; CheckActive tells that.
    return buff ? buff->Ratio() : 0;
}

float DataBuff::GetBuffRatioValue(BuffType buffType) {
    switch (buffType) {
        case BuffType::Speed:
        // A tuning value of 2 gives a ratio of 1, and a reader's 1 + ratio is 2 again.
        case BuffType::HireSpeed: return Lauch::App->SpeedupRatio - 1;
        case BuffType::Capacity:
        case BuffType::HireCapity: return Lauch::App->CapacityRatio - 1;
        case BuffType::EatSpeedUp: return EatSpeedUpRatio;
        // A type without a ratio, such as NoAD, gets 0, which leaves a reader's product unchanged.
        default: Log::Error("not find buffName:{0}", buffType); return 0;
    }
}

const DataBuff::Buff* DataBuff::Find(BuffType buffType, std::string_view complaint) const {
    const auto found = std::ranges::find(m_BuffList, buffType, &Buff::Type);
    // The pointer goes into the vector, so it must not be kept across a change of the list.
    if (found != m_BuffList.end()) return &*found;
    Log::Error(complaint, buffType);
    return nullptr;
}

}  // namespace game
