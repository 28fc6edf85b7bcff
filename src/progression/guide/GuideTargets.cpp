#include "progression/guide/GuideTargets.h"

#include "characters/player/ClientCharacterEntity.h"
#include "engine/physics/BoxCollider.h"
#include "game/common/TimeKeepData.h"
#include "game/common/camera/ObserveData.h"
#include "game/shell/Lauch.h"
#include "progression/guide/GameEventInfo.h"
#include "tarnikhost/effects/CoinComponent.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/guide/UIDiamondGuide.h"
#include "world/WorldEntity.h"
#include "world/model/StationKinds.h"
#include "world/money/MoneyKuangChild.h"
#include "world/scene/TriggerComponent.h"
#include "world/stations/DiningTableEntityChild.h"
#include "world/stations/TrashCanEntityChild.h"

namespace game {
namespace {

constexpr float ArrowRise = 2;
// Between the top of what the arrow points at and the tip of the arrow.
constexpr float ArrowClearance = 0.8f;

Ref<EntityChildView> GetUseEntityChildView(const WorldEntity& world, ModuleType moduleType, int userData) {
    const StationKind* kind = FindStationKind(moduleType);
    if (!kind) {
        Log::Error("moduleType:{0} is not deal", moduleType);
        return nullptr;
    }
    if (moduleType == ModuleType::TrashCan) {
        // The bins of wings that are still lots come first in the list, and would lead the player through a wall.
        const Ref shown = world.GetEntityChild<TrashCanEntityChild>(
            [](const TrashCanEntityChild& each) { return each.Root->IsActiveInHierarchy(); });
        return shown ? shown : world.GetEntityChild<TrashCanEntityChild>();
    }
    for (const Ref<EntityChildView>& view : world.ChildViews()) {
        const Ref<UnlockStationView> station = view.As<UnlockStationView>();
        if (!station || station->Record().ModuleType() != moduleType) continue;
        if (!kind->IsNumbered() || station->Record().ModuleID == userData) return view;
    }
    return nullptr;
}

bool HasStarted(const GameEventInfo& step) {
    return step.Progress() >= GameEventProgress::Start;
}

class CollectInitGoldGuideData : public IGuideSetInterface {
public:
    static CollectInitGoldGuideData* Create(const WorldEntity& world) {
        auto* target = ReferencePool::Acquire<CollectInitGoldGuideData>();
        target->m_Pile = world.GetEntityChild<MoneyKuangChild>();
        return target;
    }

    bool CanStartGuide(GameEventInfo&) override { return true; }
    bool CanFinishGuide(GameEventInfo&) override { return m_Pile && m_Pile->usingMoneyObjList.empty(); }
    void GetCameraMoveNode(const GameEventInfo&, std::vector<IObserveInterface*>& looks) override { looks.clear(); }
    SceneObject* Node() override { return m_Pile ? m_Pile->Root : nullptr; }
    void Clear() override { m_Pile = nullptr; }

private:
    bool ShowsArrow(const GameEventInfo&) override { return !m_Pile->usingMoneyObjList.empty(); }
    // A world's starting money heaps up higher than the arrow hangs over other things: it stands over the notes.
    float ArrowHeight() const override {
        const BoxCollider* trigger = m_Pile ? m_Pile->Root->GetComponent<BoxCollider>().Get() : nullptr;
        return std::max(IGuideSetInterface::ArrowHeight(), trigger ? trigger->DrawnHeight + ArrowClearance : 0.f);
    }

    Ref<MoneyKuangChild> m_Pile;
};

// A step about a station. Without one that has the interface, it shows nothing and never ends.
template <class Self, class Interface>
class StationGuideData : public IGuideSetInterface {
public:
    static Self* Create(const GameEventConfigInfo& row, const WorldEntity& world) {
        Self* target = ReferencePool::Acquire<Self>();
        *target = Self();
        target->GuideTarget = GetUseEntityChildView(world, row.ModuleType, row.UserData).As<Interface>();
        target->Player = world.ClientCharacterEntity;
        return target;
    }

    bool CanStartGuide(GameEventInfo& step) override { return GuideTarget && IsReady(step); }
    bool CanFinishGuide(GameEventInfo& step) final { return GuideTarget && IsDone(step); }
    SceneObject* Node() final { return GuideTarget ? &StationNode() : nullptr; }
    void Clear() override {
        GuideTarget = nullptr;
        Player = nullptr;
    }

protected:
    virtual bool IsReady(const GameEventInfo& step) { return HasStarted(step); }
    virtual bool IsDone(const GameEventInfo& step) = 0;
    virtual SceneObject& StationNode() = 0;

    Ref<Interface> GuideTarget;
    Ref<ClientCharacterEntity> Player;
};

class UnlockGuideData : public StationGuideData<UnlockGuideData, IUnlockSendInteraface> {
public:
    void ClearTimeKeep() { ReferencePool::ReleaseIfHeld(timeKeepData); }
    void Clear() override {
        StationGuideData::Clear();
        ClearTimeKeep();
    }

private:
    bool IsReady(const GameEventInfo& step) override {
        if (!HasStarted(step)) return false;
        if (!timeKeepData) timeKeepData = TimeKeepData::Create(step.configInfo->WaiteTime, true);
        return timeKeepData->Progress() >= 1;
    }
    bool IsDone(const GameEventInfo&) override { return GuideTarget->UnlockInfo().IsUnlocked(); }
    SceneObject& StationNode() override { return GuideTarget->UnlockUINode(); }

    Ref<TimeKeepData> timeKeepData;
};

// Only work done while the step asks for it counts. A player who carries pizzas as the packing table is built drops
// them on it and packs a box before he is asked to, and the step after this one waits for a box on the table: had that
// early box counted, the guide would wait with nothing to show while pizzas lay on the table unpacked.
class ShowWorkGuideData : public StationGuideData<ShowWorkGuideData, ICanWorkModuleInterface> {
    bool IsReady(const GameEventInfo&) override { return GuideTarget->CanWork(); }
    bool IsDone(const GameEventInfo& step) override {
        if (step.IsRunning() && !std::exchange(isAsked, true)) GuideTarget->ForgetGuideWork();
        return GuideTarget->IsGuideWorkFinish();
    }
    SceneObject& StationNode() override { return GuideTarget->GetWorkNode(); }

    bool isAsked = false;
};

class LevelGuideData : public StationGuideData<LevelGuideData, ILevelUpSendInterface> {
    static int FinishLevel(const GameEventInfo& step) {
        return step.configInfo->GameEventType == GameEventType::Level ? 1 : 2;
    }
    bool IsDone(const GameEventInfo& step) override { return GuideTarget->LevelInfo().Level() >= FinishLevel(step); }
    SceneObject& StationNode() override { return GuideTarget->LevelUINode(); }
};

class PutItemGuideData : public StationGuideData<PutItemGuideData, ITouchGetItemInterface> {
    bool IsReady(const GameEventInfo&) override { return GuideTarget->CanPutItem(); }
    bool IsDone(const GameEventInfo&) override { return Player->CurrentProduceItemType == ProduceItemType::None; }
    SceneObject& StationNode() override { return GuideTarget->GetPutItemNode(); }
};

class GetItemGuideData : public StationGuideData<GetItemGuideData, ITouchPutOutItemInterface> {
    // Whoever passes a table with empty hands takes its plates, so the table that the step names may have been cleared
    // before the step began, and gets dirty again only after two more guests have been served and have eaten there:
    // any table left with plates teaches the same. While none is, the step points at a table whose guests are eating,
    // where plates will be left soon, rather than leaving the player with no line and no arrow.
    bool IsReady(const GameEventInfo& step) override {
        if (GuideTarget->CanGetItem() || step.configInfo->ModuleType != ModuleType::DiningTable)
            return GuideTarget->CanGetItem();
        const WorldEntity& world = *WorldEntity::Current();
        Ref table = world.GetEntityChild<DiningTableEntityChild>(
            [](DiningTableEntityChild& each) { return each.CanGetItem(); });
        if (!table && !IsEating(*GuideTarget)) {
            table = world.GetEntityChild<DiningTableEntityChild>(
                [](const DiningTableEntityChild& each) { return each.State == ModuleWorkType::HaveDinner; });
        }
        if (table) GuideTarget = table.As<ITouchPutOutItemInterface>();
        return GuideTarget->CanGetItem() || IsEating(*GuideTarget);
    }
    static bool IsEating(ITouchPutOutItemInterface& station) {
        const auto* table = dynamic_cast<const DiningTableEntityChild*>(&station);
        return table && table->State == ModuleWorkType::HaveDinner;
    }
    bool IsDone(const GameEventInfo&) override {
        const ProduceItemType carried = Player->CurrentProduceItemType;
        return carried != ProduceItemType::None && carried == GuideTarget->GetTouchPutItemType();
    }
    SceneObject& StationNode() override { return GuideTarget->GetItemNode().Node(); }
};

class ObserveGuideData : public StationGuideData<ObserveGuideData, IUnlockSendInteraface> {
    // The first frame is for asking the camera to look.
    bool IsDone(const GameEventInfo& step) override { return step.IsRunning() && std::exchange(isShow, true); }
    SceneObject& StationNode() override { return GuideTarget->UnlockUINode(); }

    bool isShow = false;
};

class OpenDiamondGuideData : public IGuideSetInterface {
public:
    bool CanStartGuide(GameEventInfo& step) override {
        // Rewards still flying to their counters would be drawn over the gift, and one opened over a form that the
        // player is using would take the tap meant for it.
        if (Lauch::Entity->GetEntity<CoinComponent>() || Lauch::UI->TopDialog()) return false;
        Lauch::UI->OpenUIForm<UIDiamondGuide>(&step, false);
        return true;
    }
    bool CanFinishGuide(GameEventInfo& step) override { return step.IsFinished(); }
    SceneObject* Node() override { return nullptr; }
    void Clear() override {}
};

}  // namespace

IGuideSetInterface* IGuideSetInterface::Create(const GameEventInfo& step, WorldEntity& world) {
    GameEventConfigInfo row = *step.configInfo;
    switch (row.GameEventType) {
        case GameEventType::CollectInitGold: return CollectInitGoldGuideData::Create(world);
        case GameEventType::Unlock: return UnlockGuideData::Create(row, world);
        case GameEventType::Work: return ShowWorkGuideData::Create(row, world);
        case GameEventType::Level:
        case GameEventType::Level2: return LevelGuideData::Create(row, world);
        case GameEventType::PutOut: return PutItemGuideData::Create(row, world);
        case GameEventType::GetItem: return GetItemGuideData::Create(row, world);
        case GameEventType::Observe:
            // It looks at an area, whatever the row names.
            row.ModuleType = ModuleType::Area;
            return ObserveGuideData::Create(row, world);
        case GameEventType::OpenDiamond: return ReferencePool::Acquire<OpenDiamondGuideData>();
        default: return nullptr;
    }
}

std::optional<Vec3> IGuideSetInterface::CanShowGuideUIEntity(const GameEventInfo& step, bool isWalk) {
    const SceneObject* node = Node();
    if (!node || !ShowsArrow(step)) return std::nullopt;
    return node->Position() + Axis::Up * (isWalk ? 0 : ArrowHeight());
}

float IGuideSetInterface::ArrowHeight() const {
    return ArrowRise;
}

void IGuideSetInterface::GetCameraMoveNode(const GameEventInfo& step,
                                           std::vector<IObserveInterface*>& controlCinmaEventList) {
    controlCinmaEventList.clear();
    SceneObject* node = Node();
    if (!node || !step.configInfo->NeedCameraFollow) return;
    controlCinmaEventList.push_back(ObserveTimeData::Create(*node, step.configInfo->DurTime));
}

bool IGuideSetInterface::ShowsArrow(const GameEventInfo& step) {
    return step.configInfo->NeedTipShow;
}

}  // namespace game
