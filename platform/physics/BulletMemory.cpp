#include "platform/physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <new>

namespace Platform {
#if !defined(__SANITIZE_ADDRESS__)
namespace {

// Each block starts with its class, and the payload stays 16-byte aligned after it.
constexpr size_t kHeader = 16;
constexpr size_t kSmallest = 32;
// Blocks of kSmallest << 0 to kSmallest << (kClasses - 1) bytes (up to 1 MiB) are kept;
// larger ones, made once with a world, go back at once.
constexpr int kClasses = 16;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex mutex;
    std::array<FreeBlock*, kClasses> free{};
};

// Never destroyed: Bullet objects of the run's last world may be freed after static
// destruction has begun.
Pool& ThePool() {
    static Pool* pool = new Pool();
    return *pool;
}

int ClassOf(size_t total) {
    int c = 0;
    while (c < kClasses && (kSmallest << c) < total) {
        ++c;
    }
    return c;
}

void* Allocate(size_t size) {
    const size_t total = size + kHeader;
    const int c = ClassOf(total);
    void* block = nullptr;
    if (c < kClasses) {
        Pool& pool = ThePool();
        const std::lock_guard lock(pool.mutex);
        if (FreeBlock* head = pool.free[static_cast<size_t>(c)]) {
            pool.free[static_cast<size_t>(c)] = head->next;
            block = head;
        }
    }
    if (block == nullptr) {
        block = ::operator new(c < kClasses ? kSmallest << c : total);
    }
    std::memcpy(block, &c, sizeof c);
    return static_cast<std::byte*>(block) + kHeader;
}

void Release(void* memory) {
    if (memory == nullptr) {
        return;
    }
    void* block = static_cast<std::byte*>(memory) - kHeader;
    int c = 0;
    std::memcpy(&c, block, sizeof c);
    if (c == kClasses) {
        ::operator delete(block);
        return;
    }
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    auto* freed = new (block) FreeBlock{pool.free[static_cast<size_t>(c)]};
    pool.free[static_cast<size_t>(c)] = freed;
}

}  // namespace
#endif

void UseBulletMemory() {
#if !defined(__SANITIZE_ADDRESS__)
    static const bool installed = [] {
        btAlignedAllocSetCustom(&Allocate, &Release);
        return true;
    }();
    static_cast<void>(installed);
#endif
    // Under the address checker Bullet keeps its own allocator: a block kept for reuse would
    // hide Bullet's use after free.
}

}  // namespace Platform
