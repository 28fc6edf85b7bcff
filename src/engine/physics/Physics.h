// Finds, in every fixed step, which capsules stand in which triggers, and tells both sides.
#pragma once

#include <vector>

#include "engine/physics/BoxGrid.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/System.h"

namespace engine {

class Physics : public System {
public:
    Physics() : System(Phase::FixedStep) {}

    // Along the floor, of unit length, the way that faces whoever watches the world: a `FloorViewer` on the camera sets
    // it. Until then no trigger reaches toward the viewer.
    Vec2 TowardViewer{0};
    // How far along the floor a thing one unit high is drawn over what lies behind it, as the viewer looks down.
    float FloorPerHeight = 0;

    void Tick() override;
    // How far a body's middle is from `trigger` lying as `shape`: the body touches it while that is less than its
    // radius.
    float TouchDistance(const BoxCollider& trigger, const Footprint& shape, const Vec2& point) const;
    // How far behind a trigger, away from the viewer, feet touch it: by its reach below zero, or where it is drawn.
    float BehindReach(const BoxCollider& trigger) const;
    // Every box, solid or a trigger, that may lie within `reach` of the point of the floor, once, and some further off:
    // for a look at what stands round a place. Valid until the next query.
    std::span<BoxGrid::Entry* const> Near(const Vec2& floorPoint, float reach) {
        return m_Boxes.Near({floorPoint, reach, 0, 0});
    }

private:
    friend class Collider;
    friend class BoxCollider;
    friend class CapsuleCollider;
    friend class CharacterController;

    // Colliders take their contacts with them when they are destroyed, which is never during a step.
    struct Contact {
        CapsuleCollider* Body;
        BoxCollider* Trigger;
        const BoxGrid::Entry* Placement;  // valid while the contact is unbroken
        uint32_t TimesDisabled;
        bool IsAnnounced = false;
    };

    static uint32_t TimesDisabled(const Collider& a, const Collider& b);
    // Either side was switched off, even if it is on again: a pooled object is somebody else by then.
    static bool IsBroken(const Contact& contact);
    float TouchDistance(const BoxCollider& trigger, const Footprint& shape, const Vec2& point, float inFront) const;
    bool Touches(const BoxCollider& trigger, const Footprint& shape, const Cylinder& body) const;
    // As the body touches it in this step: a reach that gives way to pads does not count for one who stands on a pad.
    bool Touches(const BoxCollider& trigger, const Footprint& shape, const CapsuleCollider& body);
    bool IsOnAPad(const CapsuleCollider& body);
    static void Notify(const Contact& contact, Collider::Notice notice, Search whom);

    template <class Condition>
    void TakeOutContacts(Condition hasEnded);
    void FindNewContacts();
    void EndContactsOf(Collider& destroyed);

    BoxGrid m_Boxes;
    std::vector<CapsuleCollider*> m_Bodies;
    std::vector<Contact> m_Contacts;
    std::vector<Contact> m_Ended;
    // Whether a body stands on a pad, for those asked in this step.
    std::vector<std::pair<const CapsuleCollider*, bool>> m_OnPads;
    std::vector<BoxGrid::Entry*> m_Near;
};

void RegisterPhysicsTypes();

}  // namespace engine
