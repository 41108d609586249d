#pragma once

#include <cstddef>
#include <string>

#include "app/InputRecord.h"

namespace App {

// Gives a record's clicks back to its run, each after as many frames as it came, through
// Platform::Clicks::Replay, with live clicks held for the run. Start it after the run's reset.
class InputReplay {
public:
    // file names the record in errors.
    InputReplay(InputRecord record, std::string file);

    const InputRecord& Record() const { return record_; }
    size_t Delivered() const { return next_; }

    void Start() const;
    // The clicks due now, after Time::FrameCount() frames. A target that is not there, or that
    // refuses the click because the run has gone another way, is a ContentError naming the file
    // and the click.
    void DeliverDue();

private:
    InputRecord record_;
    std::string file_;
    size_t next_ = 0;
};

}  // namespace App
