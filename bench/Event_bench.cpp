#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "platform/core/Event.h"

namespace {

struct Listener {
    int total = 0;
    void OnValue(int value) { total += value; }
};

// Raising an event runs on per-frame paths, so it must not allocate however many listen.
void EventInvoke(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    Platform::Event<int> event;
    for (Listener& listener : listeners) {
        event.Add<&Listener::OnValue>(&listener);
    }

    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::ClobberMemory();
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()));
}

// The least a dispatch can do, as the yardstick for EventInvoke: a vector of bound member
// calls, walked in order.
struct BoundCall {
    Listener* receiver;
    void (Listener::*method)(int);
};

void BoundCallsBaseline(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    std::vector<BoundCall> calls;
    for (Listener& listener : listeners) {
        calls.push_back({&listener, &Listener::OnValue});
    }

    for (auto _ : state) {
        for (const BoundCall& call : calls) {
            (call.receiver->*call.method)(1);
        }
        benchmark::ClobberMemory();
    }
}

// Each size next to its baseline.
BENCHMARK(EventInvoke)->Arg(1);
BENCHMARK(BoundCallsBaseline)->Arg(1);
BENCHMARK(EventInvoke)->Arg(10);
BENCHMARK(BoundCallsBaseline)->Arg(10);
BENCHMARK(EventInvoke)->Arg(100);
BENCHMARK(BoundCallsBaseline)->Arg(100);

}  // namespace
