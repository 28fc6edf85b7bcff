// A capsule that is steered over the floor and slides along solid boxes. Its object may also be placed directly.
#pragma once

#include "engine/physics/CapsuleCollider.h"

namespace engine {

class CharacterController : public CapsuleCollider {
public:
    // Solids no higher than this, the floor among them, are walked over.
    static constexpr float StepHeight = 0.3f;

    // How far into the radius solids may reach, in world units: the body keeps to the figure drawn, which may be
    // slighter than the radius at which triggers are touched.
    float SkinWidth = 0;

    // The floor is flat, so both ignore y.
    void Move(const Vec3& motion);
    // For one frame, in units per second.
    void SimpleMove(const Vec3& velocity);
    // Where a walk toward `place`, aimed at it afresh every `stride`, would leave the body after at most `most` of
    // walking: sliding along what it meets, and led round ends and corners, as Move does, up to where it is held. The
    // body stays where it is.
    Vec3 WalkToward(const Vec3& place, float most, float stride);

    // Where the body stands clear of every solid: here when it already does, otherwise the nearest such place that
    // a straight line from here reaches without entering a solid, other than one that encloses the body's centre. That
    // place keeps a little room round the body where there is any, and a way away from the viewer counts half again.
    // Here as well when there is none within reach. Solids under `built`, what was just built round the body, count
    // as built although the body stands clear of them: where it is drawn over them it is moved aside as well.
    Vec3 ClearPlace(const SceneObject* built = nullptr);
    // The part, from 0 to 1, of `way` from the body's centre over the floor that a disc of that radius at that height
    // in the world can go before it touches a solid: for what the body holds out in front of it.
    float ReachAlong(const Vec3& way, float radius, float height);
    // The same for the body standing at `place`.
    float ReachAlongFrom(const Vec3& place, const Vec3& way, float radius, float height);
    // Moves the body back, by at most `most` from each face that the same disc at the end of `way` meets, until it
    // stands clear: square to the face, so that one who holds it out at a slant to a wall still slides along it. A
    // side that the disc meets nearly head on leads the body along to its end, as a side that the body meets does.
    void MakeRoomFor(const Vec3& way, float radius, float height, float most);

    void Describe(Fields& fields) override;

private:
    // What a walk remembers from one stride to the next: the way that the last stride went along what held the body,
    // or 0, and whether it was led there; the way that the body walked when something began to hold it; and where the
    // walk left it, since one placed elsewhere walks afresh.
    struct Walk {
        Vec2 Went{0};
        bool WasLed = false;
        Vec2 HeldWay{0};
        Vec2 WalkedTo{0};
    };

    // The body as solids meet it: above the step, and within the skin.
    Cylinder SolidShape() const;
    // Move, for a walk of the body's own or for a step that only makes room for what it holds, which keeps what the
    // walk remembers.
    void Slide(const Vec3& motion, bool isWalked);
    // Where that motion takes `body`, as solids meet it, with what `walk` remembers.
    Vec2 Slid(Cylinder body, const Vec3& motion, bool isWalked, Walk& walk) const;

    Walk m_Walk;
};

}  // namespace engine
