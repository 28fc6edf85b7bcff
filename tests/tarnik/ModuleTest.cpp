/*
 * Checks how modules are found, ordered and shut down. Probe generates interface and
 * implementation pairs that log their updates and stops to RunState<Trace>, and the first test
 * compares that trace with the expected order. The second covers the three ways a lookup can be
 * refused.
 */
#include "tarnik/CoreTest.h"

#include "tarnik/setting/ISettingManager.h"

#include "base/RunState.h"

namespace tarnik {
namespace {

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
        // Registration has to precede Module, which goes from IProbe1 to Probe1 by name. Get is
        // called twice for probe 1, so registering again must be harmless.
        Types::Register<Interface>(Format("Tarnik.Test.IProbe{0}", Number));
        Types::Register<Implementation>(Format("Tarnik.Test.Probe{0}", Number));
        return Module<Interface>();
    }
};

template <int Number, int Rank>
Probe<Number, Rank>::Interface::~Interface() = default;

TEST(Modules, RunByPriorityThenAgeAndAllShutDownDespiteAFailure) {
    auto& first = Probe<1, 0>::Get();
    Probe<2, 7>::Get();
    Module<ISettingManager>();
    Probe<3, 0>::Get();
    EXPECT_EQ(&first, &(Probe<1, 0>::Get()));

    TarnikEntry::Update(0, 0);
    // The setting manager has no helper and fails, but probe 3, created after it, must still be
    // stopped.
    EXPECT_THAT(TarnikEntry::Shutdown, Fails("Setting helper is invalid."));
    TarnikEntry::Shutdown();
    EXPECT_EQ(RunState<Trace>(), (Trace{"update 2", "update 1", "update 3", "stop 2", "stop 1", "stop 3"}));
}

struct IOrphan {
    virtual void Work() = 0;
};

// An interface like IOrphan, but registered under a name outside Tarnik, which is what the lookup
// rejects.
struct IForeign : IOrphan {};

TEST(Modules, AreOnlyFoundBehindTheCoresInterfaces) {
    Types::Register<IOrphan>("Tarnik.Test.IOrphan");
    Types::Register<IForeign>("Other.IForeign");
    EXPECT_THAT(Module<IOrphan>, Fails("Can not find Tarnik module type 'Tarnik.Test.Orphan'."));
    EXPECT_THAT(Module<IForeign>, Fails("You must get a Tarnik module, but 'Other.IForeign' is not."));
    EXPECT_THAT(Module<Object>, Fails("You must get module by interface, but 'Object' is not."));
}

}  // namespace

}  // namespace tarnik
