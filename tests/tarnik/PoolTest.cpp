/*
 * Tests the object pool and then the entity and UI managers that keep their instances in such
 * pools. Crates add their name to a per-run string when released, so its letters show the order of
 * release. Thing and Maker stand in for the game's side: Maker creates the instances, and each
 * Thing records its life in Story. Hidden or closed instances become reusable after the next
 * TarnikEntry::Update.
 */
#include <deque>

#include "base/RunState.h"
#include "tarnik/CoreTest.h"
#include "tarnik/entity/IEntityManager.h"
#include "tarnik/objectpool/IObjectPoolManager.h"
#include "tarnik/reference/ReferencePool.h"
#include "tarnik/ui/IUIManager.h"

namespace tarnik {
namespace {

struct Crate : ObjectBase {
    using ObjectBase::Initialize;
    void Release(bool) override { RunState<std::string>() += Name(); }
};

class ObjectPools : public testing::Test {
protected:
    ObjectPools() { Clock::Use(&clock); }

    // Each is a second younger than the one before.
    Crate* Add(std::string_view name, int priority = 0, bool spawned = false) {
        clock.Now += TicksPerSecond;
        auto* crate = ReferencePool::Acquire<Crate>();
        crate->Initialize(name, &targets.emplace_back(), false, priority);
        pool.Register(crate, spawned);
        return crate;
    }

    ManualClock clock;
    // A deque keeps the addresses of its elements when it grows at the end, so the targets given
    // to earlier crates stay valid.
    std::deque<Object> targets;
    std::string& released = RunState<std::string>();
    // Starts without limits, so nothing is released until a test sets them.
    IObjectPool<Crate> pool = Module<IObjectPoolManager>().CreateSingleSpawnObjectPool<Crate>(
        "crates", ObjectPoolBase::Never, ObjectPoolBase::Unlimited, ObjectPoolBase::Never);
};

TEST_F(ObjectPools, NeverHandOutAnObjectTwice) {
    Crate* crate = Add("a", 0, true);
    Add("b");
    EXPECT_EQ(pool.Spawn("a"), nullptr);
    pool->Unspawn(crate);
    // The refused call must leave the count at 0; otherwise the Spawn after it would not succeed
    // exactly once.
    EXPECT_THAT([&] { pool->Unspawn(crate); }, Fails("Object 'a' spawn count is less than 0."));
    EXPECT_EQ(pool.Spawn("a"), crate);
    EXPECT_EQ(pool.Spawn("a"), nullptr);

    // Destroys the target of b, the last one added. The crate itself is still in the pool but may
    // not be handed out.
    targets.pop_back();
    EXPECT_EQ(pool.Spawn("b"), nullptr) << "its target is gone";
}

TEST_F(ObjectPools, ReleaseTheExpiredAndThenTheLeastWanted) {
    Add("a", 9);
    Add("b", 9);
    Add("l")->Locked = true;
    Add("u", 0, true);
    Add("c", 5);
    Add("d", 1);
    Add("e", 1);
    // Nothing has expired and there is no capacity limit, so even unused objects stay.
    pool->Release();
    EXPECT_EQ(released, "");

    // The clock stands at second 7, so a and b, from seconds 1 and 2, have expired and go despite
    // priority 9. Seven objects against a capacity of 4 call for a third: d and e share the lowest
    // priority, and d is older. l is locked and u is in use, so both are passed over.
    pool->ExpireTime = 3;
    pool->Capacity = 4;
    pool->AutoReleaseInterval = 2;
    // The interval counts the second argument, real time, so the limit of 2 is reached on the
    // second update.
    TarnikEntry::Update(0, 1);
    EXPECT_EQ(released, "");
    TarnikEntry::Update(0, 1);
    EXPECT_EQ(released, "bad");

    pool->ReleaseAllUnused();
    // Shutdown releases what ReleaseAllUnused had to spare, the locked l and the spawned u.
    TarnikEntry::Shutdown();
    EXPECT_EQ(released, "badcelu");
}

TEST_F(ObjectPools, AmongEquallyWantedObjectsTheSelectionPassDecides) {
    // All made in one moment, as in one frame.
    for (const auto& [name, priority] : {std::pair("a", 2), {"b", 2}, {"c", 1}, {"d", 2}, {"e", 2}, {"f", 0}}) {
        auto* crate = ReferencePool::Acquire<Crate>();
        crate->Initialize(name, &targets.emplace_back(), false, priority);
        pool.Register(crate, false);
    }
    pool->Capacity = 3;
    pool->Release();
    // Three of six must go. f and c have the lowest priorities; a, b, d and e tie on both priority
    // and time, and a is the one that goes.
    EXPECT_EQ(released, "fca");
}

// Serves as an entity and as a form, and is its own instance.
struct Thing : Object, IEntity, IUIForm {
    int Id() const override { return Number; }
    int SerialId() const override { return Number; }
    const std::string& EntityAssetName() const override { return Asset; }
    const std::string& UIFormAssetName() const override { return Asset; }
    Object* Handle() const override { return const_cast<Thing*>(this); }
    // Group is stored as a plain Object because a Thing may belong to either kind of group, so it
    // is cast back here.
    Ref<IEntityGroup> EntityGroup() const override { return Group.As<IEntityGroup>(); }
    Ref<IUIGroup> UIGroup() const override { return Group.As<IUIGroup>(); }

    void Init(int number, std::string_view asset, Object& group, bool isNew) {
        Number = number;
        Asset = asset;
        Group = &group;
        // Story is extended and not cleared, so it covers all uses of the same instance.
        Story += isNew ? "new " : "reused ";
    }

    void OnInit(int id, std::string_view asset, bool isNew, IEntityGroup& group, const UserData&) override {
        Init(id, asset, group, isNew);
    }
    void OnInit(int id, std::string_view asset, IUIGroup& group, bool isNew, const UserData&) override {
        Init(id, asset, group, isNew);
    }
    void OnShow(const UserData&) override {}
    void OnOpen(const UserData&) override {}
    // Reports the group's size at this moment: an entity is still counted while it is being
    // hidden, whereas a form has already left its group when it closes.
    void OnHide(bool, const UserData&) override { Story += Format("hide of {0} ", EntityGroup()->EntityCount()); }
    void OnClose(bool, const UserData&) override { Story += Format("close of {0} ", UIGroup()->UICount()); }
    void OnRecycle() override { Story += "recycle "; }
    void OnUpdate(float, float) override {
        if (InUpdate) InUpdate();
    }

    int Number = 0;
    std::string Asset, Story;
    Ref<Object> Group;
    std::function<void()> InUpdate;
};

struct Maker : Object, IEntityHelper, IUIFormHelper {
    // Things stay in the deque after their release, so pointers to them remain valid and tests can
    // still read their Story.
    Object* InstantiateEntity(const UserData&) override { return &Made.emplace_back(); }
    Object* InstantiateUIForm(const UserData&) override { return &Made.emplace_back(); }
    // The cast is valid because Maker hands out nothing but Things.
    IEntity* CreateEntity(Object& made, IEntityGroup&, const UserData&) override { return static_cast<Thing*>(&made); }
    IUIForm* CreateUIForm(Object& made, IUIGroup&, const UserData&) override { return static_cast<Thing*>(&made); }
    void ReleaseEntity(Object&) override { ++Released; }
    void ReleaseUIForm(Object&) override { ++Released; }

    std::deque<Thing> Made;
    int Released = 0;
};

TEST(Entities, AreHiddenOnceAndReusedAfterAnUpdate) {
    Maker maker;
    auto& entities = Module<IEntityManager>();
    // The limits are large enough that the pool lets go of nothing before shutdown.
    const auto addGroup = [&](const std::string& name) { return entities.AddEntityGroup(name, 1e9, 100, 1e9); };
    EXPECT_THAT([&] { addGroup("G"); }, Fails("You must set Object pool manager"));
    entities.SetObjectPoolManager(&Module<IObjectPoolManager>());
    entities.SetEntityHelper(&maker);
    EXPECT_THAT([&] { entities.ShowEntity("coin", "G", {}); }, Fails("Entity group 'G' is not exist."));
    EXPECT_TRUE(addGroup("G"));
    EXPECT_FALSE(addGroup("G"));

    IEntity& first = *entities.ShowEntity("coin", "G", {});
    entities.HideEntity(first);
    EXPECT_THAT([&] { entities.HideEntity(first); }, Fails("Entity group 'G' not exists specified entity '[1]coin'."));
    // No update has run since the hiding, so the first instance is not free yet and a second one
    // is made.
    entities.ShowEntity("coin", "G", {});
    maker.Made.at(1).InUpdate = [&] {
        // Adds twenty groups while the manager is walking through its groups, which must not upset
        // the walk.
        for (int i = 0; i < 20; ++i) addGroup(ToText(i));
    };
    TarnikEntry::Update(0, 0);
    // Ids go on counting although the instance is reused: the third request gets 3 but runs on the
    // first Thing. Three requests therefore lead to two releases at shutdown.
    EXPECT_EQ(entities.ShowEntity("coin", "G", {})->Id(), 3);
    EXPECT_EQ(maker.Made[0].Story, "new hide of 1 recycle reused ");

    TarnikEntry::Shutdown();
    EXPECT_EQ(maker.Released, 2);
}

TEST(Forms, LeaveTheirGroupBeforeTheyCloseAndAreReusedAfterAnUpdate) {
    Maker maker;
    auto& ui = Module<IUIManager>();
    ui.SetObjectPoolManager(&Module<IObjectPoolManager>());
    ui.SetUIFormHelper(&maker);
    EXPECT_THROW(ui.OpenUIForm("shop", "Modal", {}), TarnikException);
    ui.AddUIGroup("Modal");

    IUIForm* first = ui.OpenUIForm("shop", "Modal", {});
    EXPECT_EQ(ui.GetUIForm(1).Get(), first);
    ui.CloseUIForm(first);
    EXPECT_THROW(ui.CloseUIForm(first), TarnikException);
    // The closed form is not recycled before the next update, so this has to be another instance.
    EXPECT_NE(ui.OpenUIForm("shop", "Modal", {}).Get(), first);
    TarnikEntry::Update(0, 0);
    EXPECT_EQ(ui.OpenUIForm("shop", "Modal", {})->SerialId(), 3);
    EXPECT_EQ(maker.Made[0].Story, "new close of 0 recycle reused ");
}

}  // namespace

}  // namespace tarnik
