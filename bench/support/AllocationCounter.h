#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

// Linked into every benchmark program: replaces the global operator new/delete to count heap
// allocations, so benchmarks can report allocations per operation next to time.
namespace Platform::Bench {

// Totals since the program started; every form of global operator new counts once.
class AllocationCounter {
public:
    // Number of allocations.
    static uint64_t Count();
    // Bytes requested by those allocations.
    static uint64_t Bytes();
};

// Allocations made since construction; build it after setup, read it after the timed loop.
class AllocationScope {
public:
    AllocationScope();
    // Allocations since construction.
    uint64_t Count() const;
    // Bytes requested since construction.
    uint64_t Bytes() const;

private:
    uint64_t startCount_;
    uint64_t startBytes_;
};

// Sets state.counters[name] to allocations / per (0 when per is 0); per is usually
// state.iterations().
void ReportAllocations(benchmark::State& state, uint64_t allocations, double per,
                       const char* name = "allocs_per_op");

}  // namespace Platform::Bench
