// What a solid box means to walkers: a detour around a station, a wall that comes and goes, and a station's rectangle
// on the floor with the nearest point of its edge. The y of a rectangle is the world's z.
#pragma once

#include "engine/canvas/Rect.h"
#include "engine/physics/BoxCollider.h"
#include "game/Prelude.h"

namespace game {

struct BoxToRectConverter {
    static std::array<Vec3, 8> GetBoxColliderLocalVertices(const BoxCollider& box);
    static Rect ConvertToXZRect(const BoxCollider* boxCollider);
};

struct RectEdgeCalculator {
    static bool IsPointInRect(const Vec2& point, const Vec2& rectMin, const Vec2& rectMax);
    // Nothing for a point outside.
    static std::optional<Vec2> GetNearestEdgePoint(const Vec2& point, const Vec2& rectMin, const Vec2& rectMax);
    static std::optional<Vec2> GetNearestEdgePoint(const Vec2& point, const Rect& rect);
};

// Makes the floor under and around its box costly to walk over.
class ChangeGraphSize : public Component {
public:
    Rect GetRect() const;

private:
    void OnWake() override;
};

// Has the grid worked out again under its box, whenever that appears or disappears.
class StaticObstacle : public Component {
private:
    void OnEnable() override { UpdateGrid(); }
    void OnDisable() override { UpdateGrid(); }
    void UpdateGrid() const;
};

}  // namespace game
