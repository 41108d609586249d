/*
 * Puts the optional click recorder and the optional replay behind one set of calls, so the run's
 * loop is the same with either, both or neither. The constructor reads the replay file, Start sets
 * both going, BeforeFrame hands out clicks and Finish closes both.
 */
#include "app/RunInput.h"

#include <cstdio>

#include "app/InputRecordFile.h"
#include "platform/core/Errors.h"

namespace App {

RunInput::RunInput(const Options& options)
    : recordFile_(options.recordInputFile), replayFile_(options.replayFile), seed_(options.seed) {
    if (!replayFile_.empty()) {
        replay_.emplace(ReadInputRecord(options.replayFile), options.replayFile);
        // Replaces the option's seed; a recorder in the same run is then given this seed too.
        seed_ = replay_->Record().seed;
    }
}

uint64_t RunInput::Seed() const {
    return seed_;
}

std::optional<int32_t> RunInput::Frames() const {
    return replay_ ? std::optional(replay_->Record().frames) : std::nullopt;
}

void RunInput::Start() {
    if (!recordFile_.empty()) {
        recorder_.emplace(seed_);
    }
    if (replay_) {
        replay_->Start();
    }
}

void RunInput::BeforeFrame() {
    if (replay_) {
        replay_->DeliverDue();
    }
}

void RunInput::Finish() {
    if (replay_) {
        // No BeforeFrame follows the last frame, so the remaining clicks go out here, before they
        // are counted and before the recorder's record is taken.
        replay_->DeliverDue();
        std::printf("Replayed %zu clicks in %d frames from %s\n", replay_->Delivered(),
                    replay_->Record().frames, replayFile_.c_str());
    }
    if (recorder_) {
        const InputRecord record = recorder_->Record();
        std::string problem;
        // Throwing here keeps the success line below from being printed for a record that was not
        // written.
        if (!WriteInputRecord(recordFile_, record, problem)) {
            throw Platform::Error("cannot write the input record " + recordFile_ + ": " + problem);
        }
        std::printf("Recorded %zu clicks in %d frames to %s\n", record.clicks.size(), record.frames,
                    recordFile_.c_str());
    }
}

std::unique_ptr<RunInput> ReadRunInput(const Options& options) {
    try {
        return std::make_unique<RunInput>(options);
    } catch (const Platform::Error& e) {
        std::fprintf(stderr, "siege: %s\n", e.what());
        return nullptr;
    }
}

}  // namespace App
