// Sees one step of the tutorial through: waits for its turn, bobs an arrow over its station, and finishes it.
#pragma once

#include "engine/canvas/GivesWayToInterface.h"
#include "game/common/binding/BindSceneBehaviour.h"
#include "game/common/binding/EntiyLogicBindBehaviour.h"
#include "progression/guide/GameEventInfo.h"

namespace game {

class GuideTipData;
class IGuideSetInterface;
class WorldEntity;

// The user data of a show. The entity releases it.
struct GuideUIData : IReference {
    Ref<game::GameEventInfo> GameEventInfo;

    static GuideUIData* Create(game::GameEventInfo* gameEventInfo);
    void Clear() override { GameEventInfo = nullptr; }
};

class GuideUIBind : public BindSceneBehaviour {};

class GuideUIEntity : public EntiyLogicBindBehaviour<GuideUIBind> {
public:
    Ref<GuideUIData> Data;
    // The step in words, for whoever inspects the scene.
    std::string gameEventType;
    // Empty for the kinds of step that the guide can not lead.
    Ref<IGuideSetInterface> GuideTarget;

protected:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnHide(bool isShutdown, const UserData& userData) override;

private:
    void OnGameEventFinished(const GameEventFinishEventArg& e);
    void RequestCameraLooks();
    void ShowArrow(const Vec3& position, float elapseSeconds);
    void HideArrow();

    Ref<SceneObject> moveChild;
    Ref<GivesWayToInterface> sign;
    Ref<WorldEntity> worldEntity;
    bool isShowLensIncident = false;
    Ref<GuideTipData> guideTipData;
    bool m_IsTipListed = false;
    float time = 0;
};

}  // namespace game
