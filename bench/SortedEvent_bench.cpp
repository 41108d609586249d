#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "framework/core/SortedEvent.h"

namespace {

using ByName = VORKEngine::SortedEvent<std::string>;

struct Listener {
    int calls = 0;
    void OnTrigger(const std::string&) { ++calls; }
};

// Animation events and stat changes are keyed invokes on per-frame paths: one key among many,
// with a handful to a hundred listeners under it, and no allocation per invoke.
void SortedEventInvokeByTextKey(benchmark::State& state) {
    constexpr int kKeys = 50;
    const auto listenersPerKey = static_cast<size_t>(state.range(0));
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) {
        keys.push_back("AnimationEvent" + std::to_string(i));
    }
    std::vector<Listener> listeners(listenersPerKey * kKeys);
    ByName event;
    for (size_t i = 0; i < listeners.size(); ++i) {
        event.AddListener(keys[i % kKeys],
                          ByName::SortedEventHandler::Bind<&Listener::OnTrigger>(&listeners[i]));
    }
    const std::string& trigger = keys[kKeys / 2];

    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        event.Invoke(trigger);
        benchmark::ClobberMemory();
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()));
}
BENCHMARK(SortedEventInvokeByTextKey)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
