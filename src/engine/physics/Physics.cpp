/*
 * Keeps the list of contacts between capsules and trigger boxes, and tells both sides when one
 * begins, lasts and ends. A tick refreshes the grid of boxes, takes out the contacts that have
 * ended, adds the new ones, and only then calls listeners: first for the ends, then for the rest.
 * Each body's m_Touching repeats its part of m_Contacts, so the two must be changed together.
 * Whether a body is on a pad is worked out at most once a tick.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/CharacterController.h"
#include "engine/physics/FloorViewer.h"

namespace engine {
namespace {

// The least that a function which is convex along the way from one place to another takes on that way.
template <class Convex>
float LeastAlong(const Convex& convex, const Vec2& from, const Vec2& to) {
    // Each round keeps two thirds of the stretch, so 24 rounds leave about 0.00006 of the way.
    constexpr int Narrowings = 24;
    float low = 0, high = 1;
    for (int i = 0; i < Narrowings; ++i) {
        const float third = (high - low) / 3;
        if (convex(glm::mix(from, to, low + third)) <= convex(glm::mix(from, to, high - third))) {
            high -= third;
        } else {
            low += third;
        }
    }
    // The search only closes in on an end without reaching it, so both ends are measured as well.
    return std::min({convex(from), convex(to), convex(glm::mix(from, to, (low + high) / 2))});
}

}  // namespace

// Leaves in m_Ended, for the caller to notify, just those contacts whose Enter was sent: a
// listener gets no Exit for a contact it never heard of.
template <class Condition>
void Physics::TakeOutContacts(Condition hasEnded) {
    m_Ended.clear();
    std::erase_if(m_Contacts, [&](const Contact& contact) {
        if (!hasEnded(contact)) return false;
        std::erase(contact.Body->m_Touching, contact.Trigger);
        if (contact.IsAnnounced) m_Ended.push_back(contact);
        return true;
    });
}

void Physics::Tick() {
    m_Boxes.Refresh(*this);
    m_OnPads.clear();
    TakeOutContacts([this](const Contact& contact) {
        return IsBroken(contact) || !contact.Trigger->IsTrigger ||
               !Touches(*contact.Trigger, contact.Placement->Shape, *contact.Body);
    });
    FindNewContacts();

    for (const Contact& contact : m_Ended) Notify(contact, &TriggerListener::OnTriggerExit, Search::All);
    for (Contact& contact : m_Contacts) {
        // Asked again before each notice, since a listener called earlier may have switched a side
        // off. A contact broken before its Enter stays unannounced, and so is later dropped
        // without an Exit.
        if (!IsBroken(contact) && !std::exchange(contact.IsAnnounced, true)) {
            Notify(contact, &TriggerListener::OnTriggerEnter, Search::ActiveOnly);
        }
        if (!IsBroken(contact)) Notify(contact, &TriggerListener::OnTriggerStay, Search::ActiveOnly);
    }
}

uint32_t Physics::TimesDisabled(const Collider& a, const Collider& b) {
    // Both counts only go up, so the sum also gives away a collider that was switched off and on
    // again between two ticks.
    return a.m_TimesDisabled + b.m_TimesDisabled;
}

bool Physics::IsBroken(const Contact& contact) {
    return contact.TimesDisabled != TimesDisabled(*contact.Body, *contact.Trigger);
}

float Physics::TouchDistance(const BoxCollider& trigger, const Footprint& shape, const Vec2& point) const {
    return TouchDistance(trigger, shape, point, std::max(trigger.ViewerReach, 0.f));
}

float Physics::TouchDistance(const BoxCollider& trigger, const Footprint& shape, const Vec2& point,
                             float inFront) const {
    const auto distance = [&](const Vec2& feet) {
        return trigger.TouchedByFeet ? shape.SideDistanceTo(feet) : shape.DistanceTo(feet);
    };
    const float behind = BehindReach(trigger);
    // Feet that would touch after a step of up to the reach in front away from the viewer, or of up to the reach
    // behind toward it, touch now. Both measures are distances from a convex shape, and so convex along the step.
    if (inFront == 0 && behind == 0) return distance(point);
    // With a reach in front of 0.5, feet 0.6 from the shape on the viewer's side come within 0.1
    // and touch at a radius of 0.3.
    return LeastAlong(distance, point - TowardViewer * inFront, point + TowardViewer * behind);
}

float Physics::BehindReach(const BoxCollider& trigger) const {
    // A negative ViewerReach counts as a reach behind: -0.5, with a drawn height of 0.4 at 1.5 of
    // floor per height, gives the larger of 0.5 and 0.6.
    return std::max({-trigger.ViewerReach, trigger.DrawnHeight * FloorPerHeight, 0.f});
}

bool Physics::Touches(const BoxCollider& trigger, const Footprint& shape, const Cylinder& body) const {
    return body.Bottom <= shape.Top && body.Top >= shape.Bottom &&
           TouchDistance(trigger, shape, body.Center) < body.Radius;
}

bool Physics::Touches(const BoxCollider& trigger, const Footprint& shape, const CapsuleCollider& body) {
    const Cylinder figure = body.WorldShape();
    if (!Touches(trigger, shape, figure)) return false;
    if (!trigger.ReachGivesWayToPads || trigger.ViewerReach <= 0) return true;
    // Measured without the reach in front: a body that touches even so keeps its contact, and one
    // that touches through that reach alone loses it while on a pad.
    return TouchDistance(trigger, shape, figure.Center, 0) < figure.Radius || !IsOnAPad(body);
}

bool Physics::IsOnAPad(const CapsuleCollider& body) {
    const auto known = std::ranges::find(m_OnPads, &body, &std::pair<const CapsuleCollider*, bool>::first);
    if (known != m_OnPads.end()) return known->second;
    const Cylinder shape = body.WorldShape();
    // The cylinder overload of Touches asks nothing about pads, so this cannot call itself in a
    // circle. Triggers within the body's own node do not count.
    const bool isOnAPad = std::ranges::any_of(m_Boxes.Near(shape), [&](const BoxGrid::Entry* entry) {
        const BoxCollider& box = *entry->Box;
        return box.IsTrigger && box.TouchedByFeet && Touches(box, entry->Shape, shape) &&
               !box.Node().IsWithin(body.Node());
    });
    m_OnPads.emplace_back(&body, isOnAPad);
    return isOnAPad;
}

void Physics::Notify(const Contact& contact, Collider::Notice notice, Search whom) {
    contact.Trigger->Notify(notice, *contact.Body, whom);
    contact.Body->Notify(notice, *contact.Trigger, whom);
}

void Physics::FindNewContacts() {
    for (CapsuleCollider* body : m_Bodies) {
        // Whether he stands on a pad is asked of the grid too, which would end the answer looked through here.
        const std::span<BoxGrid::Entry* const> near = m_Boxes.Near(body->WorldShape());
        m_Near.assign(near.begin(), near.end());
        for (const BoxGrid::Entry* entry : m_Near) {
            BoxCollider* box = entry->Box;
            if (!box->IsTrigger || !Touches(*box, entry->Shape, *body)) continue;
            // A contact that lasts from an earlier tick is already in m_Touching, and must not be
            // added twice or it would be announced again.
            if (std::ranges::count(body->m_Touching, box) > 0 || box->Node().IsWithin(body->Node())) continue;
            body->m_Touching.push_back(box);
            m_Contacts.push_back({body, box, entry, TimesDisabled(*body, *box)});
        }
    }
}

void Physics::EndContactsOf(Collider& destroyed) {
    // The destroyed collider is matched on either side, and only the other side is sent the Exit.
    TakeOutContacts(
        [&](const Contact& contact) { return contact.Body == &destroyed || contact.Trigger == &destroyed; });
    for (const Contact& contact : m_Ended) {
        Collider& survivor = contact.Body == &destroyed ? static_cast<Collider&>(*contact.Trigger) : *contact.Body;
        survivor.Notify(&TriggerListener::OnTriggerExit, destroyed, Search::ActiveOnly);
    }
}

void RegisterPhysicsTypes() {
    Types::RegisterAll<BoxCollider, CapsuleCollider, FloorViewer>();
    Types::Register<CharacterController, CapsuleCollider>();
}

}  // namespace engine
