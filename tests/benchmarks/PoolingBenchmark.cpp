// Pooling and events allocate nothing once they are warm. Each benchmark counts allocations and fails if there are any.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "tarnik/TarnikEntry.h"
#include "tarnik/event/IEventManager.h"

namespace {

// One count per thread, so that work on other threads does not show up in a measurement.
thread_local int64_t s_Allocations = 0;

}  // namespace

// Never inlined, or the compiler takes malloc and free for a mismatch with new and delete.
[[gnu::noinline]] void* operator new(size_t size) {
    // The standard array form of new calls this one by default, so arrays are counted too.
    ++s_Allocations;
    // malloc may return null for a size of zero, which would be mistaken for a lack of memory.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace tarnik {
namespace {

constexpr int Batch = 100;

struct Paid : PooledEvent<Paid> {
    double Amount = 0;
    auto Payload() { return std::tie(Amount); }
};

struct Till {
    void OnPaid(const Paid& e) { Sum += e.Amount; }
    double Sum = 0;
};

template <class Work>
void MeasureWarm(benchmark::State& state, Work work) {
    // The first run is not counted: it lets pools and queues grow to the size that the measured
    // runs need.
    work();
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = s_Allocations;
        work();
        allocations += s_Allocations - before;
    }
    state.SetItemsProcessed(state.iterations() * Batch);
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) state.SkipWithError("It allocated after the warm-up.");
    // This runs while the caller's locals still exist, so the modules are shut down before the
    // tills subscribed to them are destroyed.
    TarnikEntry::Shutdown();
}

void AcquireAndRelease(benchmark::State& state) {
    ReferencePool::SetEnableStrictCheck(true);
    MeasureWarm(state, [] {
        // All 100 are held at once before the first is released; releasing each straight away
        // would need only one pooled object.
        std::array<Paid*, Batch> held;
        for (Paid*& each : held) each = ReferencePool::Acquire<Paid>();
        for (Paid* each : held) ReferencePool::Release(each);
    });
}
BENCHMARK(AcquireAndRelease);

void FireAndDrain(benchmark::State& state) {
    IEventManager& events = *TarnikEntry::GetModule<IEventManager>();
    std::array<Till, 3> tills;
    // With three subscribers, a batch of 100 events stands for 300 handler calls.
    for (Till& till : tills) events.Subscribe(Paid::EventId(), Subscription(&till, &Till::OnPaid).Handler);
    MeasureWarm(state, [&] {
        for (int i = 0; i < Batch; ++i) events.Fire(&tills[0], Paid::Create(1));
        TarnikEntry::Update(0, 0);
    });
}
BENCHMARK(FireAndDrain);

}  // namespace

}  // namespace tarnik
