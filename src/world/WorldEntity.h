// The world that is being played. Showing it builds the player, a view for each station of its scene, the guide and
// the pickups.
#pragma once

#include "game/common/GameEvents.h"
#include "game/common/TimeKeepData.h"
#include "game/common/binding/EntiyLogicBindBehaviour.h"
#include "world/scene/WorldBinds.h"

namespace game {

class AreaShowComponent;
class BaseModuleTaskConfig;
class ClientCharacterEntity;
class HRRoomEntityChild;

struct WorldData : IReference {
    static WorldData* Create(int worldID);
    void Clear() override {}

    int WorldID = 0;
};

class WorldEntity : public EntiyLogicBindBehaviour<WorldBind> {
public:
    // Empty between worlds.
    static Ref<WorldEntity> Current();

    Ref<WorldData> Data;
    Ref<game::ClientCharacterEntity> ClientCharacterEntity;
    // The guide waits while this is above 0.
    int paushCount = 0;
    std::vector<Ref<AdSpawnPointBind>> AdSpawnPoints;

    // The view of a station, as a class or an interface.
    template <class T>
    Ref<T> GetChild(const BaseModuleTaskConfig* moduleInfo) const {
        return ViewOf(moduleInfo).As<T>();
    }
    // Empty until the player is there.
    Ref<SceneObject> PlayerNode() const;
    // Onto clear floor close by, over that long, when something that just appeared stands where the player does:
    // beside it rather than on its edge, where the player would still stand half inside it, or out through a wall.
    // What appears is at full size within a few frames, so most of the way is covered at the start. Beside `built`,
    // what appeared, also where the player is drawn over it.
    void PutPlayerOnClearFloor(float seconds, const SceneObject* built = nullptr) const;
    void RefreshAreaInfo();

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnHide(bool isShutdown, const UserData& userData) override;

    void InitClientCharater();
    void InitialCapital();
    void InitModule();
    template <class View>
    void AddStations();
    void InitGuide();
    void InitAdRewardInfo();
    void RefreshShowRest();
    Ref<EntityChildView> ViewOf(const BaseModuleTaskConfig* moduleInfo) const;

    void OnChangeGuideState(const ChangeGuideStateEventArg& e);
    void OnShowSpecialOrderType(const ShowSpecialOrderTypeEventArg& e);
    void OnShowDecorate(const ShowDecorateEventArg& e);

    Ref<AreaShowComponent> areaShowComponent;
    Ref<TimeKeepData> restTimeKeep;
    float m_QuietSeconds = 0;
    Ref<HRRoomEntityChild> hRRoomChild;
};

}  // namespace game
