/*
 * Replaces the global allocation operators with versions that add to two process-wide totals
 * before taking memory from the C heap. The throwing and nothrow forms differ only in how they
 * report failure; both end in the same allocating loop. The delete forms just free, so the totals
 * never go down. A scope remembers the totals at its construction and reports the difference since
 * then.
 */
#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace Platform::Bench {
namespace {

// Constant-initialised, so allocations made before main are counted too.
constinit std::atomic<uint64_t> allocationCount{0};
constinit std::atomic<uint64_t> allocationBytes{0};

// Atomic adds lose no allocation when threads race. Relaxed order is enough because no other data
// is published through the totals, though a reader may see the new count before the new byte
// total.
void Record(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    allocationBytes.fetch_add(size, std::memory_order_relaxed);
}

// Loops on the new-handler as the standard operator new does; null when there is none.
void* Allocate(std::size_t size, std::size_t alignment) {
    // Recorded once, ahead of the loop, with the size as asked for: retries add nothing, a failed
    // request still counts, and a zero-size request adds one allocation and no bytes.
    Record(size);
    // malloc(0) may return null, and aligned_alloc wants a size that is a multiple of the
    // alignment.
    const std::size_t request = size == 0 ? 1 : size;
    for (;;) {
        // Over-aligned sizes are rounded up to a multiple of the alignment: 100 bytes at alignment
        // 64 become (100 + 63) / 64 * 64 = 128.
        void* memory =
            alignment <= alignof(std::max_align_t)
                ? std::malloc(request)
                : std::aligned_alloc(alignment, (request + alignment - 1) / alignment * alignment);
        if (memory != nullptr) {
            return memory;
        }
        // Fetched anew on each failure, since a handler may install another one or remove itself.
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            return nullptr;
        }
        // Returning means memory may now be available, so the loop tries again; a handler can also
        // leave by throwing.
        handler();
    }
}

// An exception thrown by the new-handler passes through unchanged.
void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    void* memory = Allocate(size, alignment);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

// The catch is essential: an exception leaving a noexcept function would end the program.
void* AllocateOrNull(std::size_t size, std::size_t alignment) noexcept {
    try {
        return Allocate(size, alignment);
    } catch (...) {
        // A new-handler may throw; the nothrow forms report that as null.
        return nullptr;
    }
}

}  // namespace

uint64_t AllocationCounter::Count() {
    return allocationCount.load(std::memory_order_relaxed);
}
uint64_t AllocationCounter::Bytes() {
    return allocationBytes.load(std::memory_order_relaxed);
}

AllocationScope::AllocationScope()
    : startCount_(AllocationCounter::Count()), startBytes_(AllocationCounter::Bytes()) {}

// Includes allocations made by other threads in the meantime, as the totals belong to the whole
// process.
uint64_t AllocationScope::Count() const {
    return AllocationCounter::Count() - startCount_;
}
uint64_t AllocationScope::Bytes() const {
    return AllocationCounter::Bytes() - startBytes_;
}

void ReportAllocations(benchmark::State& state, uint64_t allocations, double per,
                       const char* name) {
    state.counters[name] = per > 0 ? static_cast<double>(allocations) / per : 0.0;
}

}  // namespace Platform::Bench

using Platform::Bench::AllocateOrNull;
using Platform::Bench::AllocateOrThrow;

// Sends the forms without an explicit alignment down the malloc branch.
constexpr std::size_t kDefaultAlignment = alignof(std::max_align_t);

// Nothing on this path may itself use operator new, or it would call back into itself.
void* operator new(std::size_t size) {
    return AllocateOrThrow(size, kDefaultAlignment);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size, kDefaultAlignment);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size, kDefaultAlignment);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size, kDefaultAlignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size, static_cast<std::size_t>(alignment));
}

// malloc and aligned_alloc memory are both released by free, whatever the form of delete.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
// The size is ignored, since free needs only the pointer.
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
// Called when a constructor throws inside a nothrow new expression.
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
