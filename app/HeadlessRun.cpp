/*
 * Plays the main scene without a window and reports on it. Start reads the run's input, loads the
 * scene with that input's seed and hands both to a HeadlessRun, which steps one frame per
 * RunFrame. RunHeadless drives the loop: autoplay acts before a frame, the campaign log follows
 * after it, and the progress lines and the optional report draw on that log. The closing lines
 * read the platform's clock and journal while the run object still lives, since its destructor
 * resets the run state.
 */
#include "app/HeadlessRun.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/Autoplay.h"
#include "app/CampaignLog.h"
#include "app/ReportFeed.h"
#include "app/MainScene.h"
#include "app/ProgressBar.h"
#include "platform/content/Content.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/journal/RunJournal.h"
#include "platform/render/NullBackend.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/RunState.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace App {
namespace {

constexpr const char* kMainScene = "scenes/Main";

struct Counts {
    size_t objects = 0;
    size_t components = 0;
};

// Counts the object and then, depth first, everything below it. It adds to what counts already
// holds, so CountScene can gather all roots in one total.
void CountTree(const Platform::SceneObject& object, Counts& counts) {
    ++counts.objects;
    counts.components += object.ComponentCount();
    const Platform::Transform& t = object.GetTransform();
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        CountTree(t.GetChild(i).GetSceneObject(), counts);
    }
}

Counts CountScene(const Platform::Scene& scene) {
    Counts counts;
    for (size_t i = 0; i < scene.RootCount(); ++i) {
        CountTree(scene.RootAt(i), counts);
    }
    return counts;
}

}  // namespace

std::unique_ptr<HeadlessRun> HeadlessRun::Start(const Options& options) {
    std::unique_ptr<RunInput> input = ReadRunInput(options);
    if (!input) {
        return nullptr;
    }
    Options seeded = options;
    // The input's seed wins over the option's, as a replay brings its own; the scene has to be
    // loaded with the same seed that Seed() reports.
    seeded.seed = input->Seed();
    Platform::Scene* scene = LoadMainScene(seeded, false);
    if (scene == nullptr) {
        return nullptr;
    }
    // Comes after the load, because a recorder or replay has to start after the run's reset, which
    // drops a recorder's subscription.
    input->Start();
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<HeadlessRun>(new HeadlessRun(*scene, std::move(input), options.seconds));
}

// Members are initialised in the order they are declared, so driver_ and input_ are ready when
// frames_ asks them. A length from the input wins; seconds counts only when there is none.
HeadlessRun::HeadlessRun(Platform::Scene& scene, std::unique_ptr<RunInput> input, float seconds)
    : scene_(scene),
      renderer_(std::make_unique<Platform::NullBackend>(), Platform::FrameGathering::RunStateOnly),
      input_(std::move(input)),
      frames_(input_->Frames().value_or(driver_.FramesFor(seconds))) {}

// Members are destroyed after this body, which would put input_ behind the reset, so it is
// released by hand first.
HeadlessRun::~HeadlessRun() {
    // The recorder leaves the run's clicks before the reset ends them.
    input_.reset();
    Platform::RunState::Reset();
}

// Input goes in before the driver steps: a replayed click with frame 95 lands between the 95th
// frame and the 96th.
void HeadlessRun::RunFrame() {
    input_->BeforeFrame();
    renderer_.EnsureAttached();
    driver_.RunFrame();
}

namespace {

// The log's lines go above the bar, so that a message does not run into it.
class LogAboveBar final : public Platform::LogSink {
public:
    // Remembers the sink it replaces and puts it back at the end, so the bar must outlive this
    // object.
    explicit LogAboveBar(ProgressBar& bar) : bar_(bar), previous_(Platform::Log::SetSink(this)) {}
    ~LogAboveBar() override { Platform::Log::SetSink(previous_); }
    LogAboveBar(const LogAboveBar&) = delete;
    LogAboveBar& operator=(const LogAboveBar&) = delete;

    void Write(Platform::LogKind kind, std::string_view text) override {
        if (kind == Platform::LogKind::Warning) {
            bar_.Print("warning: " + std::string(text), stderr);
        } else {
            bar_.Print(std::string(text));
        }
    }

private:
    ProgressBar& bar_;
    Platform::LogSink* previous_;
};

// How far the run is: by the locations it is to win, else by its frames.
double Done(const Options& options, const CampaignLog& log, int32_t frame, int32_t frames) {
    if (options.locations == 0) {
        return static_cast<double>(frame) / static_cast<double>(frames);
    }
    const SiegeRecord* siege = log.Current();
    // A castle at 25 percent makes its siege count as 0.75 of a location: with 2 of 4 won the
    // result is (2 + 0.75) / 4 = 0.6875. The cap of 0.99 keeps a fallen castle from counting as a
    // whole location before Won() does.
    const double under = siege != nullptr ? 1.0 - siege->castlePercent / 100.0 : 0.0;
    return (log.Won() + std::min(under, 0.99)) / options.locations;
}

}  // namespace

int RunHeadless(const Options& options) {
    // A run that ends with its locations runs for as long as the clock allows, unless told.
    Options length = options;
    if (options.locations > 0 && !options.secondsGiven) {
        // Only an upper bound: the loop leaves as soon as the locations are won, and a replay's
        // own frame count still takes precedence.
        length.seconds = kMaxRunSeconds;
    }
    const std::unique_ptr<HeadlessRun> run = HeadlessRun::Start(length);
    if (!run) {
        return 1;
    }
    const Platform::Scene& scene = run->Scene();
    const Counts loaded = CountScene(scene);
    std::printf("Loaded scene '%s' from %s: %zu objects, %zu components (seed %llu)\n",
                scene.Name().c_str(), Platform::Content::FilePath(kMainScene).c_str(),
                loaded.objects, loaded.components, static_cast<unsigned long long>(run->Seed()));

    Autoplay autoplay(scene);
    CampaignLog log(scene);
    std::optional<ReportFeed> report;
    if (!options.reportFile.empty()) {
        report.emplace("Headless autoplay, seed " + std::to_string(run->Seed()));
    }
    ProgressBar bar(stdout, IsTerminal(stdout));
    std::optional<LogAboveBar> logAboveBar;
    // Without a visible bar there is nothing to run into, so the log keeps the sink it had.
    if (bar.Shown()) {
        logAboveBar.emplace(bar);
    }
    const int32_t frames = run->Frames();
    // One simulated second in frames, the spacing of the progress lines. The last frame gets a
    // line too, even when it is no multiple of this.
    const int32_t framesPerSecond = run->Driver().FramesFor(1.0F);
    RunCounts counts;
    const auto started = std::chrono::steady_clock::now();
    try {
        for (int32_t frame = 1; frame <= frames; ++frame) {
            autoplay.BeforeFrame();
            run->RunFrame();
            log.AfterFrame();
            if (report) {
                report->AfterFrame(log);
            }
            counts.physicsSteps += Platform::FrameLoop::PhysicsStepsLastFrame();
            if (const std::optional<SiegeRecord> siege = log.TakeFinished()) {
                bar.Print(SiegeLine(*siege, log.Levels()));
            }
            // Tested after the frame, so the run ends on the very frame that wins the last
            // location, and its progress line is still printed before the break.
            const bool over = options.locations > 0 && log.Won() >= options.locations;
            if (frame % framesPerSecond == 0 || frame == frames || over) {
                counts.time = Platform::Time::Now();
                counts.frame = Platform::Time::FrameCount();
                counts.objects = Platform::Lifecycle::LiveObjectCount();
                bar.Print(ProgressLine(counts, log.Current(), log.Money(), log.Army()));
                bar.Update(Done(options, log, frame, frames));
            }
            if (over) {
                break;
            }
        }
        // The sink is put back before the bar finishes, so no later log line goes through a
        // finished bar. run->Finish() stays inside the try because writing the input record can
        // throw a Platform::Error.
        logAboveBar.reset();
        bar.Finish();
        run->Finish();
    } catch (const Platform::Error& e) {
        logAboveBar.reset();
        bar.Finish();
        std::fprintf(stderr, "siege: %s\n", e.what());
        return 1;
    }
    log.EndRun();
    // The loop asks for a finished siege only after a frame, so one more look is needed for what
    // EndRun closes.
    if (const std::optional<SiegeRecord> siege = log.TakeFinished()) {
        std::puts(SiegeLine(*siege, log.Levels()).c_str());
    }
    std::puts(
        CampaignLine(log.Won(), Platform::Time::Now(), log.Earned(), log.Spent(), log.Levels())
            .c_str());
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    std::printf(
        "Ran %.2f simulated seconds in %d frames, %.3f s of wall time, journal hash "
        "%016" PRIx64 ", %.0f times real time\n",
        Platform::Time::Now(), Platform::Time::FrameCount(), spent.count(),
        Platform::RunJournal::Hash(),
        static_cast<double>(Platform::Time::Now()) / std::max(spent.count(), 1e-9));
    if (report) {
        std::string error;
        // A report that cannot be written makes the exit status 1, although the run itself has
        // completed and its summary is printed.
        if (!report->Write(options.reportFile, error)) {
            std::fprintf(stderr, "siege: %s\n", error.c_str());
            return 1;
        }
        std::printf("Wrote the balance report %s\n", options.reportFile.c_str());
    }
    return 0;
}

}  // namespace App
