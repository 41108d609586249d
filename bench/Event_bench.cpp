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
BENCHMARK(EventInvoke)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
