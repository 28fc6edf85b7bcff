// The tutorial's gift of diamonds. Claiming it finishes the step that is its user data.
#pragma once

#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "ui/widgets/CustomLabel.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class GameEventInfo;

struct UIDiamondGuideBind : UIBindSceneBehaviour {
    Ref<SceneObject> Pivot;
    Ref<CustomLabel> Number;
    Ref<SceneObject> Jewel;
    Vec3 endRotation{0, 0, -13};

    void Describe(Fields& fields) override;
};

class UIDiamondGuide : public UIFormLogicBindBehaviour<UIDiamondGuideBind> {
public:
    // Leaves the named clip standing on its first frame.
    static void ResetAni(ClipPlayer& ani, std::string_view name);

protected:
    void OnOpen(const UserData& userData) override;
    ButtonRoutes Buttons() override { return {{"ClaimButton", {this, &UIDiamondGuide::Claim}}}; }

private:
    void Claim();

    Ref<GameEventInfo> gameEventInfo;
};

}  // namespace game
