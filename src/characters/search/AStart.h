// A small A* search over points that know their neighbours. It is apart from the path finding that moves characters.
#pragma once

#include <functional>
#include <vector>

#include "engine/Math.h"
#include "game/Prelude.h"
#include "tarnik/reference/ReferencePool.h"

namespace game {

class IPoint {
public:
    virtual ~IPoint() = default;

    // The cost from the start, and the estimate to the end.
    float G = 0;
    float H = 0;
    IPoint* Parent = nullptr;

    float F() const { return G + H; }
    // `g` is the cost of the step from the parent.
    virtual void SetParent(IPoint& parent, float g) = 0;
    virtual Vec3 PointVec() const = 0;
    // The point's own list: a search takes closed points out of it.
    virtual std::vector<IPoint*>& GetSurroundPoint() = 0;
};

class PointInfo : public IReference, public IPoint {
public:
    static PointInfo* Create(const Vec3& position);

    std::vector<IPoint*> SurroundPoints;

    void SetParent(IPoint& parent, float g) override;
    Vec3 PointVec() const override { return m_Position; }
    std::vector<IPoint*>& GetSurroundPoint() override { return SurroundPoints; }
    void Clear() override { *this = PointInfo(); }

private:
    Vec3 m_Position{0};
};

class AStart {
public:
    using Distance = std::function<float(const IPoint&, const IPoint&)>;

    // The caller installs it.
    static Distance& GetDistanceFun();

    // Ends as soon as the end is first reached. The path is then the chain of parents from the end.
    static void StartAStar(IPoint& startPoint, IPoint& endPoint);
    // The first of the cheapest; null for an empty list.
    static IPoint* GetMinFPoint(const std::vector<IPoint*>& list);
    static void SetPoint(IPoint& point, IPoint* parentPoint, const IPoint& endPoint);
};

}  // namespace game
