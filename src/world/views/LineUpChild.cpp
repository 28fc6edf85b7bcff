/*
 * Keeps the order of a waiting line and works out where each slot stands in the world. Leaving
 * lets those behind move up as far as they can, refreshing drops the holes, and both then announce
 * the change with the line's type, so listeners can tell whose line it was.
 */
#include "world/views/LineUpChild.h"

#include "game/common/GameEvents.h"
#include "game/common/RandomPointComponent.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/events/EventComponent.h"

namespace game {

LineUpData* LineUpData::Create(game::LineUpType lineType, RandomPointComponent& lineUpHire,
                               float linerSpacingDistance) {
    auto* data = ReferencePool::Acquire<LineUpData>();
    data->LineUpType = lineType;
    data->LineupHire = &lineUpHire;
    data->LinerSpacingDistance = linerSpacingDistance;
    return data;
}

int LineUpChild::GetLineupIndex(const ICanLineInterface& target) const {
    const auto slot = std::find(lineUpList.begin(), lineUpList.end(), &target);
    return slot == lineUpList.end() ? -1 : static_cast<int>(slot - lineUpList.begin());
}

TransformStruct LineUpChild::GetLinePos(int index, bool isSit) const {
    const RandomPointComponent& points = *Data->LineupHire;
    const int last = points.Count() - 1;
    if (index <= last) {
        const SceneObject& point = points[index];
        return TransformStruct(isSit && point.ChildCount() > 0 ? point.Child(0) : point);
    }
    // Slots beyond the last point run straight back from it: with three points and a spacing of 1,
    // index 4 stands 2 behind the third.
    const SceneObject& end = points[last];
    const float behind = Data->LinerSpacingDistance * static_cast<float>(index - last);
    return TransformStruct(end.Position() - end.Forward() * behind, end.EulerAngles());
}

void LineUpChild::LeaveLine(const ICanLineInterface& entry) {
    if (const int index = GetLineupIndex(entry); index >= 0) {
        auto slot = lineUpList.begin() + index;
        // Moves up one by one until a hole or somebody who cannot go. If A leaves A, B, C, D and C
        // cannot go, the result is B, hole, C, D.
        for (; slot + 1 != lineUpList.end() && slot[1] && slot[1]->CanGo(); ++slot) *slot = slot[1];
        *slot = nullptr;
        // The empty slot is dropped only if it ended up last.
        if (slot + 1 == lineUpList.end()) lineUpList.pop_back();
    }
    AnnounceChange();
}

void LineUpChild::RefreshLine() {
    std::erase_if(lineUpList, [](const Ref<ICanLineInterface>& entry) { return !entry; });
    AnnounceChange();
}

void LineUpChild::AnnounceChange() {
    Lauch::Event->Fire(this, LineupHasChangeEvent::Create(Data->LineUpType));
}

void LineUpChild::Clear() {
    EntityChildView::Clear();
    ReferencePool::ReleaseIfHeld(Data);
}

}  // namespace game
