// The triggers that the player stands in, and the exchange with each: its target says whether the player takes, gives,
// works or wakes somebody there.
#pragma once

#include <string_view>
#include <vector>

#include "game/common/TimeKeepData.h"

namespace game {

class ClientCharacterEntity;
class TriggerComponent;

class ClientTouchData : public IReference {
public:
    static ClientTouchData* Create(game::TriggerComponent& triggerComponent);

    Ref<game::TriggerComponent> TriggerComponent;

    // The wait for the next exchange, which is started with that time if none is running.
    TimeKeepData& GetTimeKeepData(float time);
    void ClearTimeKeep() { ReferencePool::ReleaseIfHeld(timeKeepData); }
    // True once for each wait that has run out.
    bool IsDue(float time);
    void Clear() override;

    // The text key of what the last exchange here refused because of what the player carries; empty when it did not.
    std::string_view refusal;

private:
    Ref<TimeKeepData> timeKeepData;
};

class PlayerTouches {
public:
    void Stay(TriggerComponent& trigger);
    void Exit(ClientCharacterEntity& player, TriggerComponent& trigger);
    // For every frame.
    void RefreshTouchInfo(ClientCharacterEntity& player, float elapseSeconds, int maxCount);
    // One record for each trigger.
    void AddTouchData(TriggerComponent& trigger);
    void RemoveTouchData(const TriggerComponent& trigger);
    void Clear();
    // The text key of the first refusal among the triggers stood in; empty when there is none.
    std::string_view Refusal() const;

private:
    using List = std::vector<Ref<ClientTouchData>>;

    List::iterator Find(const TriggerComponent& trigger);
    void Remove(List::iterator touch);

    // In the order of first contact.
    List currentTouchList;
};

}  // namespace game
