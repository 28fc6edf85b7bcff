#include "engine/physics/CharacterController.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr int MostPushes = 8;
constexpr float Slack = 0.001f;
constexpr float ShortestStride = 0.01f;

// False if the body is wedged: getting out of one solid keeps putting it into another.
// A solid that was built around the body's `start` does not count. It is left on foot, since the shortest way out may
// lead into a wall.
bool PushOut(Cylinder& body, BoxGrid& boxes, const Vec2& start) {
    for (int i = 0; i < MostPushes; ++i) {
        bool isFree = true;
        for (const BoxGrid::Entry* box : boxes.Near(body)) {
            const std::optional<Vec2> move = box->Box->IsTrigger ? std::nullopt : box->Shape.WayOut(body);
            if (!move || box->Shape.DistanceTo(start) == 0) continue;
            body.Center += *move;
            if (glm::length(*move) > Slack) isFree = false;
        }
        if (isFree) return true;
    }
    return false;
}

}  // namespace

void CharacterController::Move(const Vec3& motion) {
    BoxGrid& boxes = SystemOf<Physics>().m_Boxes;
    boxes.Refresh();
    Cylinder body = WorldShape();
    body.Bottom += StepHeight;
    const Vec2 start = body.Center;

    // A stride shorter than the radius can not carry the centre into a wall, however thin.
    const Vec2 way = OnFloor(motion);
    const int strides = 1 + static_cast<int>(glm::length(way) / std::max(Radius / 2, ShortestStride));
    bool wasFree = PushOut(body, boxes, start);
    for (int i = 0; i < strides; ++i) {
        Cylinder moved = body;
        moved.Center += way / static_cast<float>(strides);
        const bool isFree = PushOut(moved, boxes, start);
        // Whoever was put down in a tight spot may still wriggle out of it.
        if (wasFree && !isFree) break;
        body = moved;
        wasFree = isFree;
    }
    Node().SetPosition(Node().Position() + Vec3(body.Center.x - start.x, 0, body.Center.y - start.y));
}

void CharacterController::SimpleMove(const Vec3& velocity) {
    Move(velocity * Time::Delta());
}

}  // namespace engine
