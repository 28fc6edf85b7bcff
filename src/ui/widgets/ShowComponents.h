// Components that show and hide sets of objects: by a toggle, and by whether there is an ad to watch.
#pragma once

#include <vector>

#include "engine/canvas/Button.h"
#include "game/Prelude.h"
#include "tarnikhost/ui/BaseSceneBehaviour.h"

namespace game {

class ToggleShowComponent : public Component {
public:
    std::vector<Ref<SceneObject>> UncheckShowObj;
    std::vector<Ref<SceneObject>> CheckShowObj;

    void Describe(Fields& fields) override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void Apply(bool isOn);

    Ref<Toggle> m_toggle;
};

class AdReadyShowComponent : public BaseSceneBehaviour {
public:
    std::vector<Ref<SceneObject>> ADShowList;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { UnEventSubscriberAll(); }
    void Apply();
};

}  // namespace game
