/*
 * Scores what a player could do in the world at this moment and returns the errand with the
 * highest score. Errands::Choose keeps the triggers and pads of the world being shown, builds a
 * short-lived Survey over them and notes when the chosen place was picked. The survey collects
 * arrows and usable triggers on construction; Best then weighs pads, piles and triggers in that
 * order, because the later steps read the cheapest price and the earning flag that the pads leave
 * behind. Candidates meet in Offer, which keeps the best so far, while foolish purchases wait in a
 * list from which one is offered last. Whereabouts and RunningSteps stand apart and put the state
 * of the game into words.
 */
#include "playtest/Errands.h"

#include "characters/customer/CustomerEntity.h"
#include "characters/hire/HireEntity.h"
#include "characters/player/ClientCharacterEntity.h"
#include "game/shell/Lauch.h"
#include "progression/guide/GuideTargets.h"
#include "progression/guide/GuideUIEntity.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "world/WorldEntity.h"
#include "world/model/DataWorld.h"
#include "world/money/MoneyKuangChild.h"
#include "world/scene/TriggerComponent.h"
#include "world/stations/CashierDeskEntityChild.h"
#include "world/stations/DriveThruEntityChild.h"
#include "world/stations/PackageTableEntityChild.h"
#include "world/stations/PickUpRoomEntityChild.h"
#include "world/stations/Rooms.h"

namespace playtest {
namespace {

using namespace game;

// How much an errand is worth. It is divided by the way there.
namespace Worth {
// The big steps between ranks have to outweigh distance and neglect, which Offer mixes in. A
// building 90 away, visited just now, scores 1e5 / 100 = 1000; a shop underfoot, neglected for two
// minutes, scores 1e3 * 5 / 10 = 500 and still loses. The small values from DecisiveMoney down lie
// close together, so among those the way there often decides.
constexpr double Delivery = 1e9;
constexpr double Guided = 1e7;
constexpr double Building = 1e5;
constexpr double Shopping = 1e3;
// Above all but a delivery, so that money goes before it can be saved.
constexpr double Squandering = 1e8;
// Multiplies a pile's share of the money lying about, so this much goes to a pile that holds all
// of it.
constexpr double DecisiveMoney = 60;
constexpr double Waking = 30;
constexpr double Clearing = 14;
constexpr double Working = 12;
constexpr double Fetching = 10;
}  // namespace Worth

// Stock from which a station counts as full. Anything above is cut to this in NeedAt, which keeps
// the need from going negative.
constexpr size_t FullStock = 8;
// What standing anywhere costs, as a distance.
constexpr double Overhead = 10;
// A place is worth more for every so many seconds that it was not visited, so that none is forgotten.
constexpr double NeglectSeconds = 30;

// Counts the items at a station by trying the known station types in turn. Any other type gives 0
// and so looks empty, which makes its need the full 1. The kind matters only to the pick-up room,
// where everything but pizza is counted against the juices.
size_t StockOf(ITriggerInterface& station, ProduceItemType kind) {
    if (auto* desk = dynamic_cast<CashierDeskEntityChild*>(&station)) return desk->itemEntities.size();
    if (auto* window = dynamic_cast<DriveThruEntityChild*>(&station)) return window->itemEntities.size();
    if (auto* table = dynamic_cast<PackageTableEntityChild*>(&station)) {
        return table->RawItemEntities.size() + table->PackItemEntities.size();
    }
    if (auto* room = dynamic_cast<PickUpRoomEntityChild*>(&station)) {
        return (kind == ProduceItemType::Pizza ? room->PizzaEntities : room->FruitJuiceEntities).size();
    }
    return 0;
}

// One look around: weighs every errand that could be run now.
class Survey {
public:
    // Works on its own copy of the remembered triggers, so adding guests and dropping idle
    // triggers leaves the memory as it was. World, memory and dice are held by reference and must
    // outlive the survey.
    Survey(WorldEntity& world, const Errands::Memory& memory, double now, Spending spending, RandomSource& dice)
        : m_World(world),
          m_Player(world.ClientCharacterEntity),
          m_Triggers(memory.Triggers),
          m_Memory(memory),
          m_Now(now),
          m_Spending(spending),
          m_Dice(dice) {
        // A guest on the telephone holds up the queue until somebody comes.
        Lauch::Entity->GetEntity<CustomerEntity>([this](CustomerEntity& guest) {
            // The search serves as a loop: no guest is accepted, so it goes on to the next one.
            // Guests come and go while the memory stays, which is why their triggers are looked up
            // on every survey.
            const Ref<TriggerComponent> trigger = guest.Node().GetComponentInChildren<TriggerComponent>();
            if (trigger && guest.GetOperate(*trigger) == Operate::WakeUp) m_Triggers.push_back(trigger);
            return false;
        });
        // Remembered triggers may since have been destroyed, switched off or left without a
        // target. The weighing methods use SendTarget without asking again, so this must come
        // before them and after the guests were added.
        std::erase_if(m_Triggers, [](const TriggerComponent* trigger) {
            return !trigger || !trigger->SendTarget || !trigger->IsActiveAndEnabled();
        });
        Lauch::Entity->GetEntities<GuideUIEntity>([](GuideUIEntity& guide) { return guide.Node().IsActiveSelf(); },
                                                  &m_Arrows);
        // Pads and piles are compared with the first arrow alone, by node address; IsGuided looks
        // at all of them. Without an arrow this stays null and matches nothing.
        if (!m_Arrows.empty() && m_Arrows.front()->GuideTarget) m_Arrowed = m_Arrows.front()->GuideTarget->Node();
        // Full hands take nothing from where the arrow points, so what they hold goes first where it earns.
        m_IsEarning = std::ranges::any_of(m_Arrows,
                                          [](const GuideUIEntity* guide) {
                                              return guide->Data->GameEventInfo->configInfo->GameEventType ==
                                                     GameEventType::GetItem;
                                          }) &&
                      !m_Player->itemEntities.empty();
    }

    // The order matters: WeighPads finds m_CheapestPad and may set m_IsEarning, WeighPiles and
    // WeighShop read the price, and Offer reads the flag. Empty if no candidate scored above zero.
    std::optional<Errand> Best() {
        WeighPads();
        WeighPiles();
        for (TriggerComponent* trigger : m_Triggers) {
            switch (trigger->SendTarget->GetOperate(*trigger)) {
                case Operate::PutOutItem: WeighDelivery(*trigger); break;
                case Operate::GetItem: WeighFetching(*trigger); break;
                case Operate::Work: WeighWork(*trigger); break;
                case Operate::WakeUp: WeighWaking(*trigger); break;
                // Whatever is not one of the four operations is tried as a shop. A trigger without
                // prices drops out there, because its cheapest price stays at the largest double.
                default: WeighShop(*trigger); break;
            }
        }
        // Comes after the loop, since shops add to the list as well, and needs at least one entry
        // to choose from.
        if (!m_Purchases.empty()) Squander();
        return m_Best;
    }

private:
    static WorldInfo& Records() { return *Lauch::World->WorldInfo; }
    bool IsFoolish() const { return m_Spending == Spending::Randomly || m_Spending == Spending::DearestFirst; }
    static double Gold() { return Records().GoldData->Count(); }

    // One that earns money is taken by the guide's follower while the arrow asks for a price that it can not pay.
    void Offer(double worth, Errand errand, bool isGuided, bool earns) {
        // The guide's follower turns down everything that is neither pointed at nor, while it is
        // earning, a way to earn. The other ways of spending pass straight through.
        if (m_Spending == Spending::ByTheGuide && !isGuided && !(earns && m_IsEarning)) return;
        const auto visit = m_Memory.LastVisits.find(errand.Place);
        // Seconds since the place was last chosen, capped at 120. A place not chosen yet counts as
        // visited at time 0, so it gains weight as the clock runs.
        const double neglect =
            std::min(m_Now - (visit == m_Memory.LastVisits.end() ? 0 : visit->second), 4 * NeglectSeconds);
        const double way = glm::distance(errand.Place->Position(), m_Player->Node().Position());
        // Neglect multiplies the worth by 1 up to 5. Work worth 12, last chosen 45 seconds ago and
        // 20 away, scores 12 * (1 + 45 / 30) / (20 + 10) = 1. The overhead also keeps the divisor
        // above zero when the player already stands there.
        const double score = worth * (1 + neglect / NeglectSeconds) / (way + Overhead);
        // On a tie the earlier candidate stays. As the best score starts at 0, an errand worth
        // nothing is not taken even when it is the only one.
        if (score <= m_BestScore) return;
        m_BestScore = score;
        m_Best = std::move(errand);
    }

    // Whether the guide's arrow asks for that at this station.
    bool IsGuided(GameEventType type, const TriggerComponent& trigger) const {
        // The arrow may point at any node under the station's root, not just at the trigger. A
        // target that is no EntityChildView, and so has no root to compare, is never guided.
        const Ref<EntityChildView> station = trigger.SendTarget.As<EntityChildView>();
        return station && std::ranges::any_of(m_Arrows, [&](const GuideUIEntity* guide) {
                   return guide->Data->GameEventInfo->configInfo->GameEventType == type &&
                          guide->GuideTarget->Node()->IsWithin(*station->Root);
               });
    }

    void WeighPads() {
        for (const Ref<EntityChildView>& view : m_World.ChildViews()) {
            if (const Ref<UnlockStationView> station = view.As<UnlockStationView>()) {
                const UnlockDataProgressGood& unlock = station->UnlockInfo();
                // What is due is the price less the gold already counted towards it: 200 with 150
                // paid in leaves 50. The test keeps a reference to the record, which must
                // therefore live as long as the errand.
                WeighPad(station->UnlockUINode(), unlock.GetUnlockCost().Count - unlock.GetGold->Value(),
                         [&unlock] { return unlock.IsUnlocked(); });
            }
            if (const Ref<LevelStationView> station = view.As<LevelStationView>()) {
                const GrowUpProgressGood& level = station->LevelInfo();
                // A level has no final state to wait for, so the level of this moment is copied
                // into the test, and the errand is done as soon as it differs.
                WeighPad(station->LevelUINode(), level.GetLevelUpCost().Count - level.GetGold->Value(),
                         [&level, before = level.Level()] { return level.Level() != before; });
            }
        }
    }

    // Called once for each unlock or level pad. Even a pad that can't be paid yet lowers
    // m_CheapestPad, which is why that happens before the price is held against the purse.
    void WeighPad(SceneObject& pad, double due, const std::function<bool()>& isPaid) {
        if (!pad.IsActiveInHierarchy()) return;
        const bool isArrowed = &pad == m_Arrowed;
        // The guide's follower pays only the arrow's price, so only that decides whether the money lying about is worth
        // fetching: a cheaper pad that it never pays would keep it at the till a few coins short for ever.
        if (m_Spending != Spending::ByTheGuide || isArrowed) m_CheapestPad = std::min(m_CheapestPad, due);
        // An arrow at a price beyond the purse lets the guide's follower earn. The flag is added
        // to, not replaced, because the constructor may have set it for full hands.
        m_IsEarning |= isArrowed && due > Gold();
        // Holds its own reference to the binding, since the errand calls this again long after the
        // survey is gone. A pad that shows its ad button isn't offered, and one that starts to
        // show it ends the errand.
        const auto offersAd = [bind = pad.GetComponent<ProgressUIBind>()] { return bind->AD->IsActiveSelf(); };
        if (due > Gold() || offersAd()) return;
        // Captures by value on purpose: isPaid refers to a temporary of the caller and would
        // dangle once this method returns.
        Errand errand{"pay", &pad, [=] { return isPaid() || offersAd(); }, 2};
        if (IsFoolish()) return m_Purchases.push_back({due, std::move(errand)});
        Offer(Worth::Building, std::move(errand), isArrowed, false);
    }

    // Takes two passes, because a pile's worth is its share of all the money lying about and the
    // sum must be known first.
    void WeighPiles() {
        std::vector<Ref<MoneyKuangChild>> piles;
        double lying = 0;
        for (const auto& touch : m_Memory.Pads) {
            const Ref<MoneyKuangChild> pile = touch->SendTarget.As<MoneyKuangChild>();
            if (!pile || !touch->IsActiveAndEnabled() || pile->usingMoneyObjList.empty()) continue;
            piles.push_back(pile);
            lying += pile->Gold();
        }
        // Money is decisive if the purse falls short of the cheapest pad but would reach it with
        // the piles. With 40 in hand, a pad at 100 and piles of 50 and 30, 120 covers it, and the
        // larger pile is worth 60 * 50 / 80 = 37.5 instead of 0.625. Without a pad the price is
        // the largest double, so nothing is decisive.
        const bool isDecisive = Gold() + lying >= m_CheapestPad && Gold() < m_CheapestPad;
        for (const Ref<MoneyKuangChild>& pile : piles) {
            Offer((isDecisive ? Worth::DecisiveMoney : 1) * pile->Gold() / lying,
                  {"collect", pile->Root, [pile] { return pile->usingMoneyObjList.empty(); }, 6},
                  pile->Root.Get() == m_Arrowed, true);
        }
    }

    // From 1 for a station that has run out down to 0 for one that is full. Nothing if it takes no such item.
    static std::optional<double> NeedAt(const TriggerComponent& trigger, ProduceItemType kind) {
        const Ref<ITouchGetItemInterface> station = trigger.SendTarget.As<ITouchGetItemInterface>();
        // No value means the station won't take the item now; 0 means it would, though it is well
        // stocked. WeighDelivery relies on that difference.
        if (!station || station->GetOperate(trigger) != Operate::PutOutItem) return std::nullopt;
        if (!HasAny(station->GetTouchGetItemType(), kind) || !station->CanPutItem()) return std::nullopt;
        // With 2 of 8 in stock the need is 0.75; with 8 or more it is 0.
        return 1 - static_cast<double>(std::min(StockOf(*station, kind), FullStock)) / FullStock;
    }

    void WeighDelivery(TriggerComponent& trigger) {
        const std::optional<double> need = NeedAt(trigger, m_Player->CurrentProduceItemType);
        if (!need) return;
        // Rubbish can wait while there is more to pick up.
        const bool isRubbish = m_Player->CurrentProduceItemType == ProduceItemType::Rubbish;
        // The 0.05 keeps a full station that still accepts items at 5e7, above guided work and
        // building, so that the hands get emptied. An empty one comes to 1.05e9, rubbish to 2.5e8.
        const double worth = isRubbish ? Worth::Delivery / 4 : Worth::Delivery * (*need + 0.05);
        const bool isGuided = IsGuided(GameEventType::PutOut, trigger);
        // Guided, the need no longer counts: 1e11 outranks every other delivery by far.
        Offer(isGuided ? Worth::Delivery * 100 : worth,
              {"deliver", &trigger.Node(), [player = m_Player] { return player->itemEntities.empty(); }}, isGuided,
              true);
    }

    void WeighFetching(TriggerComponent& trigger) {
        const Ref<ITouchPutOutItemInterface> station = trigger.SendTarget.As<ITouchPutOutItemInterface>();
        if (!station || !station->CanGetItem()) return;
        const ProduceItemType kind = station->GetTouchPutItemType();
        const bool isRubbish = kind == ProduceItemType::Rubbish;
        const bool isEmptyHanded = m_Player->itemEntities.empty();
        // Hands that hold something may only go on collecting rubbish, and only if rubbish is what
        // they hold.
        if (!isEmptyHanded && !(isRubbish && m_Player->CurrentProduceItemType == kind)) return;

        double need = 0;
        // Looks for the hungriest station that takes this kind. If one is full and another has 4
        // of 8, the need is 0.5 and fetching is worth 5. If nobody wants it the worth is 0, and
        // Offer drops it unless the guide asks for it.
        for (const TriggerComponent* other : m_Triggers) need = std::max(need, NeedAt(*other, kind).value_or(0));
        double worth = isRubbish ? Worth::Clearing : Worth::Fetching * need;
        const bool isGuided = IsGuided(GameEventType::GetItem, trigger);
        if (isGuided) worth = Worth::Guided;
        // Full hands reach this point only with rubbish. More rubbish is then worth as much as
        // delivering it, so distance and neglect decide between picking up and throwing away.
        Offer(isEmptyHanded ? worth : Worth::Delivery / 4,
              {"fetch", &trigger.Node(),
               [=, player = m_Player] {
                   // Rubbish doesn't count against the capacity here; that errand ends when the
                   // station gives no more, when the hands hold another kind, or when patience
                   // runs out.
                   const bool isFull = !isRubbish && std::ssize(player->itemEntities) >= player->Capacity();
                   const bool holdsOther = !player->itemEntities.empty() && player->CurrentProduceItemType != kind;
                   return isFull || holdsOther || !station || !station->CanGetItem();
               }},
              isGuided, true);
    }

    void WeighWork(TriggerComponent& trigger) {
        const Ref<WorkStationView> station = trigger.SendTarget.As<WorkStationView>();
        if (!station) return;
        const bool isGuided = IsGuided(GameEventType::Work, trigger);
        const bool hasCashier = station->LevelInfo().Level() > 0;
        // A station above level 0 is taken to have its own cashier, so the player works there only
        // when the arrow says so.
        if (!station->CanWork() || (hasCashier && !isGuided)) return;
        // The next guest takes a moment to step up.
        const auto isDone = [station, idleFrames = 0]() mutable {
            // Counts calls, not seconds: the errand is done at the 61st call in a row without
            // work, and a single call with work starts the count again. The count lives inside the
            // test, so each copy of the errand carries its own.
            idleFrames = station->CanWork() ? 0 : idleFrames + 1;
            return idleFrames > 60;
        };
        Offer(isGuided ? Worth::Guided : Worth::Working, {"work", &trigger.Node(), isDone, 10}, isGuided, true);
    }

    void WeighWaking(TriggerComponent& trigger) {
        // Offered as unguided but earning, so the guide's follower wakes a guest only while it is
        // earning.
        Offer(Worth::Waking,
              {"wake", &trigger.Node(),
               [sleeper = Ref(&trigger)] {
                   // The guest may leave in the meantime, so trigger and target are checked before
                   // the target is asked.
                   return !sleeper || !sleeper->SendTarget ||
                          sleeper->SendTarget->GetOperate(*sleeper) != Operate::WakeUp;
               },
               6},
              false, true);
    }

    void WeighShop(TriggerComponent& trigger) {
        double cheapest = std::numeric_limits<double>::max();
        double dearest = 0;
        // The cheapest counts all gold prices, the dearest only those within the purse. With 100
        // gold and prices of 40, 90 and 300 they are 40 and 90. Other currencies are left out.
        const auto consider = [&](const GoodStruct& cost) {
            if (cost.Type != GoodType::Gold) return;
            cheapest = std::min(cheapest, cost.Count);
            if (cost.Count <= Gold()) dearest = std::max(dearest, cost.Count);
        };
        const auto considerTrack = [&](const GrowUpdataWithGood& track) {
            if (!track.IsMaxLevel()) consider(track.GetLevelUpCost());
        };
        const bool isStaffRoom = trigger.SendTarget.As<HRRoomEntityChild>();
        if (isStaffRoom) {
            for (const HireInfo* hire : Records().HRRoomInfo->HireInfoList) {
                // Hired staff offer their next upgrade; others count with their hiring price, and
                // only once the room would show it.
                if (hire->UnlockData->IsUnlocked()) {
                    considerTrack(hire->NextTrack());
                } else if (hire->CanShowUnlock()) {
                    consider(hire->UnlockData->GetUnlockCost());
                }
            }
        } else if (trigger.SendTarget.As<UpgradeOfficeEntityChild>()) {
            const UpgradeOfficeInfo& office = *Records().UpgradeOfficeInfo;
            for (const auto& track : {office.Level_Capacity, office.Level_MoveSpeed, office.Level_IncomeInfo}) {
                considerTrack(*track);
            }
        }
        // Building comes first: only what is cheap beside the next pad is worth the detour. A shop opens on the way in.
        const bool isInside = glm::distance(trigger.Node().Position(), m_Player->Node().Position()) < 2;
        // Also sends away triggers that turned out to have no gold price. Past this line at least
        // one price is within reach, so the dearest is a real one.
        if (isInside || cheapest > Gold()) return;
        // The test never reports done: half a second of patience ends the stand, and the named
        // button does the buying.
        Errand errand{"shop", &trigger.Node(), [] { return false; }, 0.5, isStaffRoom ? "UpgradeCost" : "Button1"};
        if (IsFoolish()) return m_Purchases.push_back({dearest, std::move(errand)});
        // With the next pad at 100, the cheapest item may cost up to 50. If no pad is waiting, any
        // affordable shop passes.
        if (cheapest <= m_CheapestPad / 2) Offer(Worth::Shopping, std::move(errand), false, false);
    }

    void Squander() {
        // Among equal prices the first listed wins. The random pick relies on Range leaving out
        // its upper bound, or it could land past the end.
        const auto chosen = m_Spending == Spending::DearestFirst
                                ? std::ranges::max_element(m_Purchases, {}, &Purchase::Price)
                                : m_Purchases.begin() + m_Dice.Range(0, static_cast<int>(m_Purchases.size()));
        Offer(Worth::Squandering, std::move(chosen->What), false, false);
    }

    // A purchase held back until everything is weighed. The price is what a pad still needs, or
    // the dearest affordable item of a shop.
    struct Purchase {
        double Price;
        Errand What;
    };

    WorldEntity& m_World;
    Ref<ClientCharacterEntity> m_Player;
    std::vector<Ref<TriggerComponent>> m_Triggers;
    std::vector<Ref<GuideUIEntity>> m_Arrows;
    // What the first arrow points at, and whether that is a price out of reach or a pickup for full hands.
    const SceneObject* m_Arrowed = nullptr;
    bool m_IsEarning = false;
    const Errands::Memory& m_Memory;
    double m_Now;
    Spending m_Spending;
    RandomSource& m_Dice;
    // Only when spending foolishly.
    std::vector<Purchase> m_Purchases;
    // Stays at the largest double while no pad counts, which rules out decisive money and lets
    // every affordable shop through.
    double m_CheapestPad = std::numeric_limits<double>::max();
    double m_BestScore = 0;
    std::optional<Errand> m_Best;
};

}  // namespace

// Only a foolish player draws on the game's own random numbers: the others leave them alone, so that the same seed
// plays the same game.
Errands::Errands(Spending spending)
    : m_Spending(spending),
      m_Dice(spending == Spending::Randomly || spending == Spending::DearestFirst ? Random::Source().Next() : 0) {}

std::optional<Errand> Errands::Choose(double now) {
    WorldEntity& world = *WorldEntity::Current();
    // Once the shown world is gone everything is replaced together, the visits included: they are
    // keyed by node address and mean nothing in another world. Triggers and pads are gathered once
    // here, and whether they are active is asked on every survey.
    if (!m_Memory.Showing) {
        m_Memory = {world.ThisShowing(), world.Node().GetComponentsInChildren<TriggerComponent>(Search::All),
                    world.Node().GetComponentsInChildren<TouchProgressComponent>(Search::All)};
    }
    std::optional<Errand> errand = Survey(world, m_Memory, now, m_Spending, m_Dice).Best();
    // Stamped when chosen, not on arrival, so even an errand that is given up lowers the pull of
    // its place next time.
    if (errand) m_Memory.LastVisits[errand->Place] = now;
    return errand;
}

std::string Whereabouts() {
    const auto place = [](const SceneObject& node) {
        return Format("({0:F1}, {1:F1})", node.Position().x, node.Position().z);
    };
    const ClientCharacterEntity& player = *WorldEntity::Current()->ClientCharacterEntity;
    std::string text = Format("player {0} with {1}", place(player.Node()), player.CurrentProduceItemType);
    // The vector passed in is empty and serves to name the kind of entity; GetEntities fills it.
    const auto list = [&]<class Kind>(std::vector<Ref<Kind>> all) {
        Lauch::Entity->GetEntities(&all);
        for (const Kind* each : all)
            text += Format(", {0} {1}", each->Fsm->CurrentState()->GetType().Name, place(each->Node()));
    };
    list(std::vector<Ref<CustomerEntity>>());
    list(std::vector<Ref<HireEntity>>());
    return text;
}

std::string RunningSteps() {
    std::string steps;
    // Steps are joined by commas, and the text is empty if none is running.
    for (const GameEventInfo* step : Lauch::World->WorldInfo->AllGameEventList) {
        if (step->IsRunning())
            steps += Format("{0}{1} {2}", steps.empty() ? "" : ", ", step->GameEventID, step->ToDataString());
    }
    return steps;
}

}  // namespace playtest
