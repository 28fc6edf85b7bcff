// A queue of guests or cars. Somebody who cannot move up leaves a hole ahead, and holds up those behind.
#pragma once

#include "game/common/RandomPointComponent.h"
#include "game/common/TransformStruct.h"
#include "game/common/binding/EntityChildView.h"
#include "world/Interactions.h"

namespace game {

struct LineUpData : IReference {
    static LineUpData* Create(game::LineUpType lineType, RandomPointComponent& lineUpHire, float linerSpacingDistance);
    void Clear() override { *this = {}; }

    game::LineUpType LineUpType{};
    Ref<RandomPointComponent> LineupHire;
    // Between the slots beyond the last point.
    float LinerSpacingDistance = 0;
};

class LineUpChild : public EntityChildView {
public:
    Ref<LineUpData> Data;
    // The head comes first, and a hole is empty.
    std::vector<Ref<ICanLineInterface>> lineUpList;
    // The guest who has stopped for a photo. The guests set and clear it.
    Ref<ICanLineInterface> CallPhotoCustomer;

    Ref<ICanLineInterface> Head() const { return lineUpList.empty() ? nullptr : lineUpList.front(); }
    // With the holes.
    int LineUpCount() const { return static_cast<int>(lineUpList.size()); }
    // -1 for somebody who is not in it.
    int GetLineupIndex(const ICanLineInterface& target) const;
    TransformStruct GetLinePos(int index, bool isSit = false) const;

    void AddLineup(ICanLineInterface& target) { lineUpList.push_back(&target); }
    // These two queue a LineupHasChangeEvent. The second closes the holes.
    void LeaveLine(const ICanLineInterface& entry);
    void RefreshLine();

    void OnShow(const UserData& userData) override { Data = &userData.Get<LineUpData>(); }
    void Clear() override;

private:
    void AnnounceChange();
};

}  // namespace game
