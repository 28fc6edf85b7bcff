/*
 * Searches a graph of points from start to end, always going on from the open point with the
 * lowest F. The result is left in the points themselves: following Parent back from the end gives
 * the path in reverse. The distance measure is shared by all searches of a run and has to be set
 * through GetDistanceFun first.
 */
#include "characters/search/AStart.h"

#include "base/RunState.h"

namespace game {
namespace {

struct SearchSettings {
    AStart::Distance Distance;
};

bool Holds(const std::vector<IPoint*>& points, const IPoint* point) {
    return std::ranges::find(points, point) != points.end();
}

}  // namespace

PointInfo* PointInfo::Create(const Vec3& position) {
    auto* point = ReferencePool::Acquire<PointInfo>();
    point->m_Position = position;
    return point;
}

void PointInfo::SetParent(IPoint& parent, float g) {
    Parent = &parent;
    G = parent.G + g;
}

AStart::Distance& AStart::GetDistanceFun() {
    return RunState<SearchSettings>().Distance;
}

void AStart::StartAStar(IPoint& startPoint, IPoint& endPoint) {
    std::vector<IPoint*> open{&startPoint};
    std::vector<IPoint*> closed;
    // Without a way to the end, the open list runs empty and the loop stops with the end never
    // given a parent.
    while (IPoint* current = GetMinFPoint(open)) {
        std::erase(open, current);
        closed.push_back(current);
        std::vector<IPoint*>& neighbours = current->GetSurroundPoint();
        std::erase_if(neighbours, [&](const IPoint* neighbour) { return Holds(closed, neighbour); });
        for (IPoint* neighbour : neighbours) {
            if (!Holds(open, neighbour)) {
                SetPoint(*neighbour, current, endPoint);
                open.push_back(neighbour);
            } else if (const float step = GetDistanceFun()(*neighbour, *current); current->G + step < neighbour->G) {
                // A cheaper way to an open point replaces its parent: with current at G 4 and a
                // step of 2, a neighbour at G 7 drops to 6. H depends only on the end and stays.
                neighbour->SetParent(*current, step);
            }
            // Ends at first contact with the end, whose parent is set by then.
            if (neighbour == &endPoint) return;
        }
    }
}

IPoint* AStart::GetMinFPoint(const std::vector<IPoint*>& list) {
    return list.empty() ? nullptr : *std::ranges::min_element(list, {}, &IPoint::F);
}

void AStart::SetPoint(IPoint& point, IPoint* parentPoint, const IPoint& endPoint) {
    point.Parent = parentPoint;
    point.H = GetDistanceFun()(point, endPoint);
    point.G = parentPoint ? parentPoint->G + GetDistanceFun()(point, *parentPoint) : 0;
}

}  // namespace game
