/*
 * Tests state machines and the procedure manager built on them. A Guest owns the machines, and its
 * states write their hooks into its Story, which gives the exact order of calls.
 * TarnikEntry::Update drives the states: Walk changes to Eat on its first update, and Eat runs
 * whatever the test has put into InUpdate, even the destruction of its own machine.
 */
#include "base/RunState.h"
#include "tarnik/CoreTest.h"
#include "tarnik/procedure/IProcedureManager.h"

namespace tarnik {
namespace {

struct Guest : Object {
    Trace Story;
    std::function<void()> InUpdate;
};

template <class Self>
struct Noted : FsmState<Guest> {
    // Self supplies the name of the concrete state, so entries read like "Walk init".
    void Note(IFsm<Guest>& fsm, const char* hook) { fsm.Owner()->Story.push_back(TypeOf<Self>().Name + hook); }
    void OnInit(IFsm<Guest>& fsm) override { Note(fsm, " init"); }
    void OnEnter(IFsm<Guest>& fsm) override { Note(fsm, " enter"); }
    void OnLeave(IFsm<Guest>& fsm, bool isShutdown) override { Note(fsm, isShutdown ? " end" : " leave"); }
    void OnDestroy(IFsm<Guest>& fsm) override { Note(fsm, " destroy"); }
};

struct Eat : Noted<Eat> {
    void OnUpdate(IFsm<Guest>& fsm, float, float) override {
        if (fsm.Owner()->InUpdate) fsm.Owner()->InUpdate();
    }
};

struct Walk : Noted<Walk> {
    void OnUpdate(IFsm<Guest>& fsm, float, float) override { ChangeState<Eat>(fsm); }
};

class Machines : public testing::Test {
protected:
    // The states are listed as Walk, Eat, and they are initialised and destroyed in that order.
    Ref<IFsm<Guest>> Create(std::string_view name) { return fsms.CreateFsm(name, &guest, PooledStates<Walk, Eat>()); }

    IFsmManager& fsms = Module<IFsmManager>();
    Guest guest;
};

TEST_F(Machines, RunTheirHooksInOrderAndReleaseTheirStates) {
    const auto fsm = Create("one");
    const Ref walk = fsm->GetState<Walk>();
    fsm->Start<Walk>();
    TarnikEntry::Update(1, 9);
    TarnikEntry::Update(2, 9);
    EXPECT_TRUE(fsm->IsInState<Eat>());
    // The first update switches to Eat, whose time starts at 0, and the second adds its first
    // argument, 2. Neither the 1 spent in Walk nor the real time of 9 counts.
    EXPECT_EQ(fsm->CurrentStateTime(), 2);

    EXPECT_TRUE(fsms.DestroyFsm(fsm));
    EXPECT_EQ(guest.Story, (Trace{"Walk init", "Eat init", "Walk enter", "Walk leave", "Eat enter", "Eat end",
                                  "Walk destroy", "Eat destroy"}));
    // Pooled states go back with their machine, so the reference taken earlier is dead.
    EXPECT_FALSE(walk);
}

TEST_F(Machines, MayBeDestroyedAndReusedInTheMiddleOfAnUpdate) {
    for (const char* name : {"one", "two"}) Create(name)->Start<Eat>();
    int updates = 0;
    // Whichever machine is updated first destroys both, itself included, and starts a third. The
    // other must then be skipped, and the new one must wait for the next update, so its time is
    // still 0.
    guest.InUpdate = [&] {
        ++updates;
        fsms.DestroyFsm<Guest>("two");
        fsms.DestroyFsm<Guest>("one");
        Create("three")->Start<Eat>();
    };
    TarnikEntry::Update(1, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(fsms.GetFsm<Guest>("three")->CurrentStateTime(), 0);
}

TEST_F(Machines, OwnTheirNamedData) {
    const auto fsm = Create("one");
    const Ref time = VarSingle::Create(1);
    fsm->SetData("time", time);
    // Storing the same object again must not release it as a replaced value; the lines below go on
    // using it.
    fsm->SetData("time", time);
    time->SetValue(2);
    // The machine holds the object itself and not a copy, so the later change to 2 is visible.
    EXPECT_EQ(fsm->GetValue<float>("time"), 2);
    EXPECT_THROW(fsm->GetData<VarInt32>("time"), InvalidCastError);

    // Puts a new object in place of the old one, which is released and leaves time dead.
    fsm->SetValue("time", 3.f);
    EXPECT_FALSE(time);
    EXPECT_TRUE(fsm->RemoveData("time"));
    EXPECT_FALSE(fsm->RemoveData("time"));
    EXPECT_THAT([&] { fsm->GetData(""); }, Fails("Data name is invalid."));
}

TEST_F(Machines, NameTheirFaults) {
    Walk walk;
    // Has no name and knows Walk alone. An empty name therefore collides with it, and the change
    // to Eat on the first update fails.
    const auto fsm = fsms.CreateFsm(&guest, {&walk});
    EXPECT_THAT([&] { Create(""); }, Fails("Already exist FSM 'Tarnik.Guest'."));
    EXPECT_THAT([&] { fsm->Start(&TypeOf<Guest>()); }, Fails("State type 'Tarnik.Guest' is invalid."));
    fsm->Start<Walk>();
    EXPECT_THAT([&] { fsm->Start<Walk>(); }, Fails("FSM is running, can not start again."));
    EXPECT_THAT([] { TarnikEntry::Update(0, 0); },
                Fails("FSM 'Tarnik.Guest' can not change state to 'Tarnik.Eat' which is not exist."));
}

struct Splash : ProcedureBase {
    void OnLeave(ProcedureOwner&, bool) override { RunState<Trace>().push_back("left"); }
};

TEST(Procedures, AreOneMachineThatShutsDownOnce) {
    auto& procedures = Module<IProcedureManager>();
    EXPECT_THAT([&] { procedures.CurrentProcedure(); }, Fails("You must initialize procedure first."));
    // Builds a new list for each call, because Initialize takes over the previous one.
    const auto initialize = [&] {
        std::vector<std::unique_ptr<ProcedureBase>> list;
        list.push_back(std::make_unique<Splash>());
        procedures.Initialize(&Module<IFsmManager>(), std::move(list));
    };
    initialize();
    EXPECT_THAT(initialize, Fails("Already exist FSM 'Tarnik.Procedure.IProcedureManager'."));
    // Once initialised but not yet started, the manager returns nothing instead of throwing.
    EXPECT_FALSE(procedures.CurrentProcedure());

    procedures.StartProcedure<Splash>();
    EXPECT_TRUE(procedures.CurrentProcedure() == procedures.GetProcedure<Splash>());
    TarnikEntry::Shutdown();
    // Both managers shut down here, yet the running procedure is left a single time.
    EXPECT_EQ(RunState<Trace>(), Trace{"left"});
}

}  // namespace

}  // namespace tarnik
