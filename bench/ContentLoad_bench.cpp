#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "platform/content/Content.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/content/ContentFolder.h"

namespace {

// A component with an authored field, so every object costs a component to make and forget.
class Marker : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Marker, ::Platform::SceneComponent)

    int32_t value = 0;
};

void Marker::Describe(Platform::TypeBuilder<Marker>& t) {
    t.Name("Bench.Marker").Field<&Marker::value>("value");
}

// Half the objects are roots and each has one child, so loading moves objects off the root
// list and unloading takes whole trees; every object has a component.
std::string SceneOf(int64_t objects) {
    std::string text = R"({"objects": [)";
    for (int64_t i = 0; i < objects / 2; ++i) {
        const std::string n = std::to_string(i);
        text += i == 0 ? "" : ",";
        text +=
            R"({"name": "Root )" + n + R"(", "position": [)" + n +
            R"(, 0, 0], "components": [{"type": "Bench.Marker", "fields": {"value": )" + n +
            R"(}}], "children": [{"name": "Child", "components": [{"type": "Bench.Marker"}]}]})";
    }
    return text + "]}";
}

// A fresh run with the scene's file in a content folder of its own.
class SceneFile {
public:
    explicit SceneFile(int64_t objects)
        : folder_("ContentLoad_bench"), root_(Platform::Content::Root()) {
        Platform::TypeOf<Marker>();
        folder_.Write("scenes/Many", SceneOf(objects));
    }

    void FreshRun() const {
        Platform::RunState::Reset();
        Platform::Content::SetRoot(root_);
    }

private:
    Tests::ContentFolder folder_;
    std::string root_;
};

// 16k, 64k and 256k objects.
void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(16 << 10)->Arg(64 << 10)->Arg(256 << 10)->Unit(benchmark::kMillisecond);
}

// Reading, parsing and building a scene of that many objects, and waking them: the time per
// object stays the same from 16k to 256k objects when loading is linear.
void BM_LoadScene(benchmark::State& state) {
    const SceneFile file(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        file.FreshRun();
        state.ResumeTiming();
        benchmark::DoNotOptimize(&Platform::Content::LoadScene("scenes/Many"));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Platform::RunState::Reset();
}
BENCHMARK(BM_LoadScene)->Apply(Sizes);

// Unloading the same scene: every object destroyed, its components forgotten, its root removed.
void BM_UnloadScene(benchmark::State& state) {
    const SceneFile file(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        file.FreshRun();
        Platform::Scene& scene = Platform::Content::LoadScene("scenes/Many");
        state.ResumeTiming();
        Platform::SceneManager::Unload(scene);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Platform::RunState::Reset();
}
BENCHMARK(BM_UnloadScene)->Apply(Sizes);

}  // namespace
