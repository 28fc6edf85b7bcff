// Walks its object along a smoothed path to a destination and turns it the way it goes. Agents do not avoid one
// another.
#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/navigation/NavGrid.h"
#include "engine/scene/Component.h"

namespace engine {

class Navigation;

// What tagged ground costs the agent on the same object. It counts from the agent's next search.
class PathRequester : public Component {
public:
    engine::TagPenalties TagPenalties{};
};

// It adds a PathRequester to its object if there is none.
class PathAgent : public Component {
public:
    // While this is off, the agent leaves its object alone. It goes on from wherever the object is then.
    bool MayMove = true;
    float MaxSpeed = 3;
    // The share of the remaining turn that it would make in a second.
    float TurnRate = 10;

    const std::optional<Vec3>& Destination() const { return m_Destination; }
    // Cheap to call every frame. The walk ends on the centre of the destination's cell, or of the closest reachable
    // one.
    void SetDestination(const Vec3& destination);
    // Forgets the destination too.
    void ClearPath();
    void Teleport(const Vec3& position);

    Vec3 Velocity() const { return MayMove ? m_Velocity : Vec3(0); }
    // Whether it stands at the end of the path to the current destination.
    bool ReachedDestination() const;
    // Along the path; infinite without one.
    float RemainingDistance();

    // Searches made so far.
    int SearchCount() const { return m_SearchCount; }

    void Describe(Fields& fields) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    void Advance(float seconds);
    bool RefreshPath();
    bool WasMoved() const;

    Navigation* m_Navigation = nullptr;
    Ref<PathRequester> m_Requester;
    std::optional<Vec3> m_Destination;
    Vec3 m_Velocity{0};
    bool m_HasArrived = false;
    int m_SearchCount = 0;

    std::vector<Vec3> m_Corners;
    size_t m_NextCorner = 0;
    // The path holds while these three do.
    Vec3 m_Position{0};
    Vec3 m_Goal{0};
    int m_GridVersion = 0;
};

}  // namespace engine
