/*
 * Collects the run's clicks from construction to destruction, storing each with its target's names
 * and the number of frames run so far.
 */
#include "app/InputRecorder.h"

#include <string>

#include "app/ClickTarget.h"
#include "platform/core/Log.h"
#include "platform/scene/Time.h"
#include "platform/ui/Clicks.h"

namespace App {

InputRecorder::InputRecorder(uint64_t seed) : seed_(seed) {
    Platform::Clicks::OnClick().Add<&InputRecorder::OnClick>(this);
}

InputRecorder::~InputRecorder() {
    Platform::Clicks::OnClick().Remove<&InputRecorder::OnClick>(this);
}

// The length is the frame count at the moment of the call, so a record of the whole run has to be
// taken after its last frame.
InputRecord InputRecorder::Record() const {
    return {seed_, Platform::Time::FrameCount(), clicks_};
}

void InputRecorder::OnClick(Platform::Button& button) {
    RecordedClick click{Platform::Time::FrameCount(), TargetOf(button)};
    // A replay gives clicks back between frames; one made inside a frame comes back after it.
    if (Platform::Time::InFrame() && !warnedInFrame_) {
        // One warning per recorder; later clicks inside a frame are still recorded.
        warnedInFrame_ = true;
        Platform::Log::Warning("Click on '" + PathText(click.target) + "' came inside frame " +
                               std::to_string(click.frame) +
                               "; its replay clicks it after that frame, so it may go otherwise");
    }
    clicks_.push_back(std::move(click));
}

}  // namespace App
