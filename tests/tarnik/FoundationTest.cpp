/*
 * Tests the core's building blocks: modules, pooled references, containers, number, time, log and
 * list helpers, and observable properties. Module hooks and the log recorder append to
 * RunState<Trace>, which is compared as a whole, so those tests must begin with an empty trace.
 * Module and reference tests also depend on registration and pool state built up by their own
 * earlier lines, so the order of their statements matters.
 */
#include "tarnik/CoreTest.h"

#include "tarnik/containers/TarnikMultiDictionary.h"
#include "tarnik/setting/ISettingManager.h"
#include "tarnik/utility/BigNumber.h"
#include "tarnik/utility/TarnikLog.h"
#include "tarnik/utility/Utility.h"
#include "tarnik/utility/UtilityExtension.h"
#include "tarnik/variable/BindableProperty.h"

#include "base/RunState.h"
#include "support/Log.h"

namespace tarnik {
namespace {

// Each pair of arguments yields distinct interface and implementation types, so one template can
// stand for several modules.
template <int Number, int Rank>
struct Probe {
    struct Interface {
        virtual ~Interface() = 0;
    };

    struct Implementation : TarnikModule, Interface {
        int Priority() const override { return Rank; }
        void Update(float, float) override { RunState<Trace>().push_back(Format("update {0}", Number)); }
        void Shutdown() override { RunState<Trace>().push_back(Format("stop {0}", Number)); }
    };

    static Interface& Get() {
        // The two names must differ just by the leading I, because the lookup derives the
        // implementation's name from the interface's. Both must be registered before Module is
        // called.
        Types::Register<Interface>(Format("Tarnik.Test.IProbe{0}", Number));
        Types::Register<Implementation>(Format("Tarnik.Test.Probe{0}", Number));
        return Module<Interface>();
    }
};

// A pure virtual destructor still needs a body, since Implementation's destructor calls it.
template <int Number, int Rank>
Probe<Number, Rank>::Interface::~Interface() = default;

TEST(Modules, RunByPriorityThenAgeAndAllShutDownDespiteAFailure) {
    auto& first = Probe<1, 0>::Get();
    Probe<2, 7>::Get();
    // Created between probes 1 and 3 and left without a helper, so its shutdown fails while probe
    // 3 is still waiting to stop.
    Module<ISettingManager>();
    Probe<3, 0>::Get();
    EXPECT_EQ(&first, &(Probe<1, 0>::Get()));

    TarnikEntry::Update(0, 0);
    EXPECT_THAT(TarnikEntry::Shutdown, Fails("Setting helper is invalid."));
    // The failed call has already stopped the probes; this second one must add no further "stop"
    // entries. Rank 7 puts probe 2 first, and probes 1 and 3 tie at 0 and keep their order of
    // creation.
    TarnikEntry::Shutdown();
    EXPECT_EQ(RunState<Trace>(), (Trace{"update 2", "update 1", "update 3", "stop 2", "stop 1", "stop 3"}));
}

struct IOrphan {
    virtual void Work() = 0;
};

struct IForeign : IOrphan {};

TEST(Modules, AreOnlyFoundBehindTheCoresInterfaces) {
    Types::Register<IOrphan>("Tarnik.Test.IOrphan");
    Types::Register<IForeign>("Other.IForeign");
    EXPECT_THAT(Module<IOrphan>, Fails("Can not find Tarnik module type 'Tarnik.Test.Orphan'."));
    EXPECT_THAT(Module<IForeign>, Fails("You must get a Tarnik module, but 'Other.IForeign' is not."));
    EXPECT_THAT(Module<Object>, Fails("You must get module by interface, but 'Object' is not."));
}

struct Token : IReference {
    void Clear() override { ++Clears; }
    // Clear does not reset this, so it counts over all lives of a pooled instance.
    int Clears = 0;
};

TEST(References, ComeBackInOrderAndLeaveEarlierRefsDead) {
    Token* a = ReferencePool::Acquire<Token>();
    Token* b = ReferencePool::Acquire<Token>();
    // Taken in a's first life. It must stay dead after the same address is handed out again, while
    // a Ref made afterwards is live. Reuse is first in, first out: a comes back before b.
    const Ref earlier = a;
    ReferencePool::Release(a);
    ReferencePool::Release(b);
    EXPECT_EQ(ReferencePool::Acquire<Token>(), a);
    EXPECT_EQ(ReferencePool::Acquire<Token>(), b);
    EXPECT_FALSE(earlier);
    EXPECT_TRUE(Ref(a));
}

TEST(References, StrictCheckCatchesASecondReleaseAndBadTypes) {
    EXPECT_THAT([] { ReferencePool::Acquire(nullptr); }, Fails("ReferenceType is invalid."));
    ReferencePool::SetEnableStrictCheck(true);
    // With strict checking on, the type is examined earlier, which is why null now gives a
    // different message.
    EXPECT_THAT([] { ReferencePool::Acquire(nullptr); }, Fails("Reference type is invalid."));
    EXPECT_THAT([] { ReferencePool::Acquire(&TypeOf<int>()); }, Fails("Reference type 'int' is invalid."));

    Token* token = ReferencePool::Acquire<Token>();
    ReferencePool::Release(token);
    EXPECT_THAT([&] { ReferencePool::Release(token); }, Fails("The reference has been released. name:Tarnik.Token"));

    ReferencePool::Add(&Types::Register<Token>(), 1);
    // Asks for five, but the pool holds two idle tokens, the released one and the one just added,
    // so the removal count is 2. The refused second release is not counted as a release.
    ReferencePool::Remove<Token>(5);
    const ReferencePoolInfo info = ReferencePool::GetAllReferencePoolInfos().at(0);
    EXPECT_EQ(info.ReleaseReferenceCount, 1);
    EXPECT_EQ(info.RemoveReferenceCount, 2);

    ReferencePool::ClearAll();
    EXPECT_EQ(ReferencePool::Count(), 0);
    // Two clears match the two Release calls, the refused one included.
    EXPECT_EQ(token->Clears, 2) << "an instance outlives its pool";
}

TEST(Containers, RingQueueKeepsItsOrderWhenItGrowsWhileWrapped) {
    RingQueue<int> queue;
    int in = 0, out = 0;
    while (in < 100) {
        // Three in and one out moves the head forward while the queue grows, so growth meets
        // contents that wrap round the end. After 34 rounds, 102 values went in and 34 came out;
        // the loop below drains the other 68.
        for (int i = 0; i < 3; ++i) queue.Enqueue(in++);
        ASSERT_EQ(queue.Dequeue(), out++);
    }
    while (!queue.IsEmpty()) ASSERT_EQ(queue.Dequeue(), out++);
    EXPECT_EQ(out, in);
}

TEST(Containers, ListReusesNodesAndRefusesAChangeDuringAWalk) {
    TarnikLinkedList<int> list;
    EXPECT_THAT([&] { list.RemoveFirst(); }, Fails("First is invalid."));
    auto* node = list.AddLast(1);
    list.AddAfter(node, 2);
    list.Remove(1);
    // Getting the same address back shows that the node freed by Remove(1) is used again.
    EXPECT_EQ(list.AddFirst(3), node);
    EXPECT_THROW(for (int value : list) list.Remove(value), base::Error);
}

TEST(Containers, MultiDictionaryKeepsEachKeysRunApart) {
    TarnikMultiDictionary<char, int> runs;
    const auto run = [&](char key) {
        std::vector<int> values;
        for (int value : runs[key]) values.push_back(value);
        return values;
    };
    // The key j comes between k's values, so 4 has to join k's run rather than simply go to the
    // end.
    for (const auto& [key, value] : {std::pair('k', 1), {'k', 2}, {'j', 3}, {'k', 4}}) runs.Add(key, value);
    // 3 exists, but under j, so removal must stop at the end of k's run.
    EXPECT_FALSE(runs.Remove('k', 3));
    EXPECT_TRUE(runs.Remove('k', 1));
    // Taking out j's last value removes the key as well.
    EXPECT_TRUE(runs.Remove('j', 3));
    EXPECT_EQ(run('k'), (std::vector{2, 4}));
    EXPECT_FALSE(runs.Contains('j'));
}

TEST(BigNumbers, ShowTheirShortForm) {
    // The unit is chosen before rounding, so 999'999 gives "1000K" and not "1M". Ties go to the
    // even digit: 1.115 and 1.125 both become 1.12. From 100 up one decimal is kept, as in 150.06
    // to 150.1, and negative amounts get no unit.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},       {999.999, "1000"},   {1115, "1.12K"},    {1125, "1.12K"},
        {1500, "1.5K"}, {150'060, "150.1K"}, {999'999, "1000K"}, {12'345'678, "12.35M"},
        {1e15, "1aa"},  {2.5e16, "25aa"},    {-5000, "-5000"},   {INFINITY, "Infinitylt"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(BigNumber(amount).ToString(), text);

    // 1e15 is 1000 to the fifth power, so "aa" has index 5. There are 26 * 26 = 676 two-letter
    // units, which puts the last at 5 + 675 = 680.
    EXPECT_EQ(BigNumber::GetUnit(680), "zz");
    const support::ExpectedErrors errors{"数值超出范围"};
    EXPECT_EQ(BigNumber::GetUnit(681), "aaa");
}

TEST(Utilities, TheDayChangesAtLocalMidnight) {
    ManualClock clock;
    clock.Offset = 9 * TicksPerHour;
    // With the offset of nine hours this is 01:00 on 2 March. 15:00 was local midnight of the same
    // day, and 14:59 was 23:59 the day before.
    clock.Now = TicksOf(2026, 3, 1, 16);
    Clock::Use(&clock);
    EXPECT_FALSE(Utility::Time::IsNeedReset(TicksOf(2026, 3, 1, 15)));
    EXPECT_TRUE(Utility::Time::IsNeedReset(TicksOf(2026, 3, 1, 14, 59)));
    EXPECT_TRUE(Utility::Time::IsNeedReset(0));
}

TEST(Utilities, TheLogFormatsOnlyForAHelperAndOnlyWithArguments) {
    struct Recorder : TarnikLog::ILogHelper {
        void Log(TarnikLogLevel, std::string_view message) override { RunState<Trace>().emplace_back(message); }
    };
    // No helper is set yet, so the malformed text must not be formatted; doing so would fail.
    TarnikLog::Fatal("{broken", 1);
    TarnikLog::SetLogHelper(std::make_unique<Recorder>());
    // Without arguments the braces pass through as they are.
    TarnikLog::Info("{0}");
    TarnikLog::Error("{1} {0:D2}", 7, true);
    EXPECT_EQ(RunState<Trace>(), (Trace{"{0}", "True 07"}));
}

TEST(Utilities, ListHelpersSelectSumAndTake) {
    using namespace UtilityExtension;
    std::vector list{3, 9, 4};
    int largest;
    // The best value starts at 0 and gives way to 3 and then 9, so the result is 1, the index of
    // 9.
    EXPECT_EQ(SelectValue(list, std::identity(), std::less(), 0, largest), 1);
    // Adds 1.5, 4.5 and 2. Cutting each term to an int would give 7.
    EXPECT_EQ(SumCustom(list, [](int each) { return each * 0.5; }), 8);
    std::vector<int> odd{1};
    // The 1 already in odd is dropped, since the first element afterwards is 3.
    Filter(list, &odd, [](int each) { return each % 2; });
    EXPECT_EQ(Shift(odd), 3);
    EXPECT_EQ(Pop(odd), 9);
    // Popping an empty list gives the default value.
    EXPECT_EQ(Pop(odd), 0);
}

TEST(Observables, CallbacksMayRegisterUnregisterAndSetAgain) {
    auto* property = BindableProperty<int>::Create(5);
    Trace trace;
    // Declared ahead of the first callback, which captures it by reference and is registered
    // before it is assigned.
    IUnRegister second;
    property->Register([&](int value) {
        trace.push_back(Format("first {0}", value));
        if (value != 6) return;
        second.UnRegister();
        property->Register([&](int later) { trace.push_back(Format("late {0}", later)); });
        // Sets the value from within the notification for 6. The nested round reaches "first" and
        // "late" with 7; afterwards the outer round must neither call the removed second callback
        // nor give "late" the outdated 6.
        property->SetValue(7);
    });
    second = property->Register([&](int) { trace.push_back("second"); });
    // Equal to the initial value, so nobody is called.
    property->SetValue(5);
    property->SetValue(6);
    EXPECT_EQ(trace, (Trace{"first 6", "first 7", "late 7"}));
}

TEST(Observables, AHandleEndsOnlyItsOwnRegistration) {
    int calls = 0;
    const BindableProperty<float>::Callback count = [&](float) { ++calls; };
    auto* property = BindableProperty<float>::Create(0);
    // The same callback is registered twice, so a handle has to identify its registration and not
    // the function.
    IUnRegister used = property->Register(count), copy = used, outliving = property->Register(count);
    used.UnRegister();
    // Ends a registration that is already over and must leave the other one alone.
    copy.UnRegister();
    property->SetValue(NAN);
    // NaN counts as equal to NaN here, although == says otherwise, so the second set is silent.
    property->SetValue(NAN);
    EXPECT_EQ(calls, 1);

    ReferencePool::Release(property);
    // The rest is meaningful only if the pool returns the same instance; outliving then refers to
    // its previous life and must not end the new registration.
    ASSERT_EQ(BindableProperty<float>::Create(1), property);
    property->Register(count);
    outliving.UnRegister();
    property->SetValue(2);
    EXPECT_EQ(calls, 2);
}

}  // namespace

}  // namespace tarnik
