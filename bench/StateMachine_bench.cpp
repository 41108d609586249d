#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "bench/support/AllocationCounter.h"
#include "framework/behaviour/MoveOrder.h"
#include "framework/behaviour/OrderMachine.h"
#include "framework/behaviour/StateMachine.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneObject.h"

namespace {

using VORKEngine::OrderSystem::MoveOrder;
using VORKEngine::OrderSystem::Order;
using VORKEngine::OrderSystem::OrderMachine;
using VORKEngine::OrderSystem::OrderMachineEvent;
using VORKEngine::StateSystem::StateCallback;
using VORKEngine::StateSystem::StateMachine;

struct Counter {
    int64_t calls = 0;
    void Call() { ++calls; }
    void Hear(const MoveOrder&) { ++calls; }
};

// Switching back and forth between two states that both have pre and post callbacks, the
// usual shape of a unit's state change. Names past the small-string size show that the
// machine's texts reuse their storage.
void BM_SetNextState(benchmark::State& state, std::string_view first, std::string_view second) {
    Platform::RunState::Reset();
    auto& machine = Platform::SceneObject::Create("Unit").AddComponent<StateMachine>();
    Counter counter;
    const StateCallback callback = StateCallback::Bind<&Counter::Call>(&counter);
    machine.AddStateListeners(first, callback, callback, callback);
    machine.AddStateListeners(second, callback, callback, callback);
    // Two rounds: a change holds three names at once (old, current and next), and each of
    // the machine's texts gets its storage on first use.
    for (int round = 0; round < 2; ++round) {
        machine.SetNextState(first);
        machine.SetNextState(second);
    }

    bool toFirst = true;
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        machine.SetNextState(toFirst ? first : second);
        toFirst = !toFirst;
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(counter.calls);
    Platform::RunState::Reset();
}
BENCHMARK_CAPTURE(BM_SetNextState, short_names, "Idle", "Move");
BENCHMARK_CAPTURE(BM_SetNextState, long_names, "Base.MoveToAttackPosition",
                  "Base.AttackReadyState");

// The per-frame work of a machine: running the current state's update callbacks.
void BM_UpdateLayer(benchmark::State& state) {
    Platform::RunState::Reset();
    auto& machine = Platform::SceneObject::Create("Unit").AddComponent<StateMachine>();
    Counter counter;
    machine.AddStateListeners("Move", {}, StateCallback::Bind<&Counter::Call>(&counter));
    machine.AddStateListeners("Idle");
    machine.AddStateListeners("Attack");
    machine.SetNextState("Move");

    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        machine.UpdateLayer();
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(counter.calls);
    Platform::RunState::Reset();
}
BENCHMARK(BM_UpdateLayer);

enum class Send { Queue, Stack };

// A busy machine takes one waiting order and completes the current one, which announces the
// waiting one to its listener. The orders exist beforehand, as a manager's would.
void BM_SendAndComplete(benchmark::State& state, Send send) {
    Platform::RunState::Reset();
    auto& machine = Platform::SceneObject::Create("Unit").AddComponent<OrderMachine>();
    Counter counter;
    machine.OnOrderReceived.AddListener(
        OrderMachineEvent::CallbackHandler<MoveOrder>::Bind<&Counter::Hear>(&counter));
    const std::shared_ptr<Order> orders[] = {std::make_shared<MoveOrder>(Platform::Vec3{}),
                                             std::make_shared<MoveOrder>(Platform::Vec3{})};
    machine.SendOrderToQueue(orders[0]);
    // Gives the list its capacity.
    machine.SendOrderToQueue(orders[1]);
    machine.CompliteCurrentOrder();

    size_t next = 0;
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        if (send == Send::Queue) {
            machine.SendOrderToQueue(orders[next]);
        } else {
            machine.SendOrderToStack(orders[next]);
        }
        machine.CompliteCurrentOrder();
        next ^= 1U;
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(counter.calls);
    Platform::RunState::Reset();
}

// The yardstick for BM_SendAndComplete: raw order pointers in a ring, each order that becomes
// current handed to one bound listener.
class RawOrderRing {
public:
    explicit RawOrderRing(Counter& listener) : listener_(&listener) {}

    void SendToQueue(const MoveOrder* order) {
        if (current_ == nullptr) {
            Announce(order);
            return;
        }
        ring_[(head_ + count_++) & kMask] = order;
    }
    void SendToStack(const MoveOrder* order) {
        if (current_ == nullptr) {
            Announce(order);
            return;
        }
        head_ = (head_ - 1) & kMask;
        ring_[head_] = order;
        ++count_;
    }
    void Complete() {
        if (count_ == 0) {
            current_ = nullptr;
            return;
        }
        const MoveOrder* next = ring_[head_];
        head_ = (head_ + 1) & kMask;
        --count_;
        Announce(next);
    }

private:
    static constexpr size_t kMask = 7;

    void Announce(const MoveOrder* order) {
        current_ = order;
        (listener_->*hear_)(*order);
    }

    Counter* listener_;
    void (Counter::*hear_)(const MoveOrder&) = &Counter::Hear;
    const MoveOrder* current_ = nullptr;
    const MoveOrder* ring_[kMask + 1] = {};
    size_t head_ = 0;
    size_t count_ = 0;
};

void BM_SendAndCompleteRawRingBaseline(benchmark::State& state, Send send) {
    Counter counter;
    RawOrderRing ring(counter);
    const MoveOrder orders[] = {MoveOrder(Platform::Vec3{}), MoveOrder(Platform::Vec3{})};
    ring.SendToQueue(&orders[0]);

    size_t next = 0;
    for (auto _ : state) {
        if (send == Send::Queue) {
            ring.SendToQueue(&orders[next]);
        } else {
            ring.SendToStack(&orders[next]);
        }
        ring.Complete();
        next ^= 1U;
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counter.calls);
}

BENCHMARK_CAPTURE(BM_SendAndComplete, queue, Send::Queue);
BENCHMARK_CAPTURE(BM_SendAndCompleteRawRingBaseline, queue, Send::Queue);
BENCHMARK_CAPTURE(BM_SendAndComplete, stack, Send::Stack);
BENCHMARK_CAPTURE(BM_SendAndCompleteRawRingBaseline, stack, Send::Stack);

// As a manager gives orders: a new order each time, queued and then completed.
void BM_NewOrderAndComplete(benchmark::State& state) {
    Platform::RunState::Reset();
    auto& machine = Platform::SceneObject::Create("Unit").AddComponent<OrderMachine>();
    Counter counter;
    machine.OnOrderReceived.AddListener(
        OrderMachineEvent::CallbackHandler<MoveOrder>::Bind<&Counter::Hear>(&counter));
    machine.SendOrderToQueue(std::make_shared<MoveOrder>(Platform::Vec3{}));
    machine.SendOrderToQueue(std::make_shared<MoveOrder>(Platform::Vec3{}));
    machine.CompliteCurrentOrder();

    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        machine.SendOrderToQueue(std::make_shared<MoveOrder>(Platform::Vec3{1.0F, 0.0F, 0.0F}));
        machine.CompliteCurrentOrder();
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(counter.calls);
    Platform::RunState::Reset();
}
BENCHMARK(BM_NewOrderAndComplete);

}  // namespace
