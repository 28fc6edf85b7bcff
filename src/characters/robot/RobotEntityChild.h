// A robot's dock. It appears with the world level that opens the robots, shows their charge, and opens their form.
#pragma once

#include "engine/canvas/Image.h"
#include "game/common/binding/BindSceneBehaviour.h"
#include "game/common/binding/EntityChildView.h"
#include "world/Interactions.h"
#include "world/scene/TriggerComponent.h"

namespace game {

struct RobotEntityBind : BindSceneBehaviour {
    // The robot's object.
    Ref<SceneObject> MoveChild;
    Ref<Image> electricProgress;
    Color FullColor{37 / 255.f, 1, 81 / 255.f};
    Color EmptyColor{214 / 255.f, 43 / 255.f, 43 / 255.f};

    void Describe(Fields& fields) override;
};

class RobotEntityChild : public EntityChildViewBindBehaviour<RobotEntityBind>, public IOpenUIInterface {
public:
    void OpenUI() override;
    void CloseUI() override { isOpen = false; }

    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Clear() override;

private:
    void RefreshUnlock();
    void ShowCharge() const;

    Ref<TriggerComponent> triggerComponent;
    bool isOpen = false;
    bool isUnlock = false;
};

}  // namespace game
