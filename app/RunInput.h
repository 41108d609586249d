#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/InputRecorder.h"
#include "app/InputReplay.h"

namespace App {

// The player's input of one run of the main scene: written down for --record-input, given
// back from --replay's file (whose seed and length the run takes), or neither.
class RunInput {
public:
    // Reads --replay's file: a ContentError when it cannot be used.
    explicit RunInput(const Options& options);

    // The seed the run goes with: the replay's, or --seed.
    uint64_t Seed() const;
    // The replay's length in frames; nullopt when the run sets its own.
    std::optional<int32_t> Frames() const;
    // Whether the run has to step by the headless step so that it can be replayed, or because
    // it replays.
    bool NeedsFixedStep() const { return !recordFile_.empty() || replay_.has_value(); }

    // Once the run's reset is done and its scene loaded.
    void Start();
    // The replay's clicks due before the next frame; see InputReplay::DeliverDue.
    void BeforeFrame();
    // After the last frame: the replay's clicks that came after it, and the record written with
    // a line saying so. A record that cannot be written whole is a Platform::Error.
    void Finish();

private:
    std::string recordFile_;
    std::string replayFile_;
    uint64_t seed_;
    std::optional<InputRecorder> recorder_;
    std::optional<InputReplay> replay_;
};

// The run's input, or nullptr, with the reason printed, when the replay file cannot be used.
std::unique_ptr<RunInput> ReadRunInput(const Options& options);

}  // namespace App
