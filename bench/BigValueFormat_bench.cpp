#include <benchmark/benchmark.h>

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "framework/economy/BigValueFormat.h"

namespace {

// The counter and the price labels rewrite their text on every change of the amount, and income
// changes it on every hit of the castle: one label per call, allocating at most its own text.
void FormatAmount(benchmark::State& state, double amount) {
    const VORKEngine::BigValueFormat format;
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        std::string label = format.VarToString(amount);
        benchmark::DoNotOptimize(label);
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()));
}
BENCHMARK_CAPTURE(FormatAmount, Zero, 0.0);
BENCHMARK_CAPTURE(FormatAmount, UnderAThousand, 42.125);
BENCHMARK_CAPTURE(FormatAmount, Thousands, 1234.5678);
BENCHMARK_CAPTURE(FormatAmount, PastFifteenDigits, 1234567890123456789.0);
BENCHMARK_CAPTURE(FormatAmount, Largest, std::numeric_limits<double>::max());

// Amounts as a run produces them: income of fractional damage times a multiplier, growing.
void FormatGrowingAmounts(benchmark::State& state) {
    const VORKEngine::BigValueFormat format;
    std::vector<double> amounts;
    double amount = 0.37;
    for (int i = 0; i < 256; ++i) {
        amounts.push_back(amount);
        amount = amount * 1.37 + 0.125;
    }
    size_t next = 0;
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        std::string label = format.VarToString(amounts[next]);
        benchmark::DoNotOptimize(label);
        next = (next + 1) % amounts.size();
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()));
}
BENCHMARK(FormatGrowingAmounts);

}  // namespace
