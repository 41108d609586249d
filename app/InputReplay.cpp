/*
 * Walks through a record's clicks in order, with next_ as the cursor, finding each target by its
 * names once enough frames have run.
 */
#include "app/InputReplay.h"

#include <utility>

#include "app/ClickTarget.h"
#include "platform/content/ContentError.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Clicks.h"

namespace App {

InputReplay::InputReplay(InputRecord record, std::string file)
    : record_(std::move(record)), file_(std::move(file)) {}

void InputReplay::Start() const {
    Platform::Clicks::HoldLiveClicks(true);
}

void InputReplay::DeliverDue() {
    const int32_t frame = Platform::Time::FrameCount();
    // Clicks of the same frame go out in one call, and one whose frame has passed is still
    // delivered: with clicks at 95, 95 and 140, the call after frame 95 delivers two.
    while (next_ < record_.clicks.size() && record_.clicks[next_].frame <= frame) {
        const RecordedClick& click = record_.clicks[next_];
        const std::string place = "/clicks/" + std::to_string(next_);
        const std::string when = "after frame " + std::to_string(click.frame);
        const FoundTarget found = FindTarget(click.target, when);
        if (found.button == nullptr) {
            throw Platform::ContentError(file_, place + found.place, found.problem);
        }
        if (!found.button->AcceptsClicks()) {
            throw Platform::ContentError(
                file_, place,
                "expected '" + PathText(click.target) + "' to take a click " + when +
                    ", but it refuses clicks: the run has gone another way than the recorded one");
        }
        // The cursor moves on before the click is carried out, so Delivered() already counts it
        // while its handlers run.
        ++next_;
        Platform::Clicks::Replay(*found.button);
    }
}

}  // namespace App
