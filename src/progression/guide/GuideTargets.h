// What each kind of tutorial step points at, when it may be shown and when it is done.
#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"
#include "game/Prelude.h"
#include "tarnik/reference/IReference.h"

namespace game {

class GameEventInfo;
class IObserveInterface;
class WorldEntity;

class IGuideSetInterface : public IReference {
public:
    // Null for a kind of step that has no target.
    static IGuideSetInterface* Create(const GameEventInfo& step, WorldEntity& world);

    virtual bool CanStartGuide(GameEventInfo& step) = 0;
    // Where the arrow hangs, or with `isWalk` the spot under it. Nothing if it does not show.
    std::optional<Vec3> CanShowGuideUIEntity(const GameEventInfo& step, bool isWalk);
    virtual bool CanFinishGuide(GameEventInfo& step) = 0;
    // Replaces the list with the step's camera looks.
    virtual void GetCameraMoveNode(const GameEventInfo& step, std::vector<IObserveInterface*>& controlCinmaEventList);

    // Null if the world has no such station, or the step is about none.
    virtual SceneObject* Node() = 0;

protected:
    virtual bool ShowsArrow(const GameEventInfo& step);
    // How high over the node the arrow hangs.
    virtual float ArrowHeight() const;
};

}  // namespace game
