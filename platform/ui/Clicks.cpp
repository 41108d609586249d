#include "platform/ui/Clicks.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/journal/RunJournal.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace Platform {
namespace {

struct ClickState {
    bool liveHeld = false;
    // Clicks being delivered, so that one made by a listener is known as part of another.
    int depth = 0;
    Event<Button&> clicked;
};

class Delivering {
public:
    explicit Delivering(ClickState& state) : state_(state) { ++state_.depth; }
    ~Delivering() { --state_.depth; }
    Delivering(const Delivering&) = delete;
    Delivering& operator=(const Delivering&) = delete;

private:
    ClickState& state_;
};

ClickState& S() {
    return RunState::Part<ClickState>();
}

void Deliver(Button& button) {
    if (!button.AcceptsClicks()) {
        return;
    }
    ClickState& state = S();
    if (state.depth == 0) {
        state.clicked.Invoke(button);
    }
    RunJournal::Note("click", button.GetSceneObject().Name());
    // A listener may destroy the button, or anything else; that waits until the click is over.
    Lifecycle::DispatchScope scope;
    const Delivering delivering(state);
    try {
        button.Click();
    } catch (const std::exception& e) {
        Log::Warning("Click on '" + button.GetSceneObject().Name() + "' failed: " + e.what());
    }
}

}  // namespace

void Clicks::Click(Button& button) {
    const ClickState& state = S();
    if (state.liveHeld && state.depth == 0) {
        return;
    }
    Deliver(button);
}

void Clicks::Replay(Button& button) {
    Deliver(button);
}

void Clicks::HoldLiveClicks(bool held) {
    S().liveHeld = held;
}

Event<Button&>& Clicks::OnClick() {
    return S().clicked;
}

}  // namespace Platform
