// The movers of characters. A walker names its target in every frame, and is called back in every frame that finds it
// there.
#pragma once

#include "base/Delegate.h"
#include "engine/Math.h"
#include "engine/navigation/NavGrid.h"
#include "game/Prelude.h"
#include "tarnik/reference/ReferencePool.h"

namespace engine {
class PathAgent;
class PathRequester;
class SceneObject;
}  // namespace engine

namespace game {

// The tags painted on the floor: the ground that each queue stands on, and the ground about a table's chairs, which
// walkers cross freely and the player, who can not pass through a chair, keeps off.
enum class Lane { PickUp = 1, Juice, Pizza, Chairs };

// What the player's ways pay for tagged ground: he goes round a table's chairs, which he can not pass.
engine::TagPenalties PlayersPenalties();

class IPathMoveInterface {
public:
    using ArriveAction = Delegate<void()>;

    virtual ~IPathMoveInterface() = default;

    virtual float Speed() const = 0;
    virtual void Teleport(const Vec3& endPos) = 0;
    // With a distance above 0, coming that close counts as arriving. The callback may release the mover.
    virtual void SetDestination(const Vec3& endPos, float speed, ArriveAction arriveAction, float distance) = 0;
    virtual void StopWalk() = 0;
};

class BasePathMove : public IReference, public IPathMoveInterface {
public:
    template <class T>
    static T* Create(SceneObject& root) {
        T* mover = ReferencePool::Acquire<T>();
        mover->Root = &root;
        return mover;
    }

    Ref<SceneObject> Root;

    float Speed() const final { return GetCurrentSpeed(); }
    virtual float GetCurrentSpeed() const = 0;
    void Clear() override { Root = nullptr; }
};

// Walks around obstacles.
class GraphPathMove : public BasePathMove {
public:
    static GraphPathMove* Create(SceneObject& root);
    // Gives the object a path agent if it has none.
    void Init();

    Ref<engine::PathRequester> PathRequester;

    void SetLanePenalty(Lane lane, int penalty);
    void SetGraphFilter(int mask) { m_GraphMask = mask; }

    float GetCurrentSpeed() const override;
    void Teleport(const Vec3& endPos) override;
    void SetDestination(const Vec3& endPos, float speed, ArriveAction arriveAction, float distance) override;
    void StopWalk() override;
    void Clear() override;

private:
    Ref<PathAgent> ai;
    int m_GraphMask = 0;
};

// Walks straight through everything.
class LinePathMove : public BasePathMove {
public:
    static LinePathMove* Create(SceneObject& root) { return BasePathMove::Create<LinePathMove>(root); }

    float GetCurrentSpeed() const override { return m_speed; }
    void Teleport(const Vec3& endPos) override;
    void SetDestination(const Vec3& endPos, float speed, ArriveAction arriveAction, float distance) override;
    void StopWalk() override { m_speed = 0; }

private:
    float m_speed = 0;
};

}  // namespace game
