// A pile of money. Guests pay into it, and the player collects it in fifths by standing on it.
#pragma once

#include "engine/physics/BoxCollider.h"
#include "game/common/binding/EntityChildView.h"
#include "game/shell/Tuning.h"
#include "world/model/MissionData.h"
#include "world/money/MoneyEntity.h"

namespace game {

class MoneyKuangData : public IReference {
public:
    static MoneyKuangData* Create(BindableProperty<double>& currentGold, int maxShowCount);
    // For a pile that is not saved.
    static MoneyKuangData* Create(double currentGold, int maxShowCount);

    Ref<BindableProperty<double>> CurrentGold;
    // Of banknotes.
    int MaxShowCount = 0;

    void Clear() override;

private:
    bool isRecycle = false;
};

class MoneyKuangChild : public EntityChildViewBindBehaviour<MoneyKuangBind>,
                        public ITouchProgressDataInterface,
                        public ISendTaskInterface {
public:
    // The most banknotes that a station's pile shows, and the world's starting money.
    static constexpr int NotesInAStationsPile = 100;
    static constexpr int NotesInTheFirstPile = 200;

    // The pile's trigger spans its grid of notes, a little larger.
    static void FitTrigger(BoxCollider& trigger, const MoneyKuangBind& pile, const MoneyBind& note,
                           const Tuning& tuning);
    // How high so many notes heap up in the pile, as far as its trigger reaches over the floor behind it.
    static float DrawnHeight(const MoneyKuangBind& pile, const MoneyBind& note, size_t notes);

    // In the order of their slots.
    std::vector<Ref<MoneyEntity>> usingMoneyObjList;

    double Gold() const { return data->CurrentGold->Value(); }
    void AddMoney(double value, const Vec3& formPos);

    float GetMaxProgress() override { return 1; }
    bool CanAddValue() override { return true; }
    void RefreshProgress(float currentProgress, IPickUpInterface& pickUpTarget) override;

    TransformStruct MissionPlace(const MissionInfo&, std::string_view) override { return TransformStruct(*Root); }
    TouchProgressComponent* MissionTouchProgress(const MissionInfo&) override { return touchProgressComponent; }
    int MissionWorkLevel(const MissionInfo&) override { return static_cast<int>(HireType::ShopManager); }
    // A pile posts no task, so it has none to forget.
    void CompleteMission(MissionInfo&) override {}
    void FailMission(MissionInfo&) override {}

    void OnShow(const UserData& userData) override;
    void Clear() override;

private:
    size_t NotesDue() const;
    Vec3 SlotPosition(size_t slot) const;
    void HideTopNote();
    void ReachWhereDrawn();

    Ref<MoneyKuangData> data;
    Ref<MoneyBind> m_NoteSize;
    Ref<TouchProgressComponent> touchProgressComponent;
    double getOnceGold = 0;
};

}  // namespace game
