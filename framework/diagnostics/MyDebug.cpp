/*
 * Turns each frame's duration into a rate, keeps recent rates in a ring and writes their mean to a
 * label. Update runs the ring in a fixed order: push, average, then drop the oldest rate once the
 * ring is full. Awake settles which instance stays, and Sendmessage hands the console line to the
 * event's listeners.
 */
#include "framework/diagnostics/MyDebug.h"

#include <bit>
#include <cstdint>
#include <cstdio>

#include "platform/scene/Destroy.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"

namespace VORKEngine::Debuging {

void MyDebug::Describe(Platform::TypeBuilder<MyDebug>& t) {
    t.Name("VORKEngine.Debuging.MyDebug")
        .Field<&MyDebug::buttons>("buttons")
        .Field<&MyDebug::descriptionPanel>("descriptionPanel")
        .Field<&MyDebug::context>("context")
        .Field<&MyDebug::buttonPrfb>("buttonPrfb")
        .Field<&MyDebug::textFPS>("textFPS")
        .Field<&MyDebug::textConsole>("textConsole");
}

void MyDebug::Sendmessage() {
    Platform::Text* console = textConsole.Get();
    // Without a console label the listeners still get a message, an empty one.
    ConsoleMessage.Invoke(console != nullptr ? console->text : std::string());
    if (console != nullptr) {
        console->text.clear();
    }
}

void MyDebug::CloseOpen(Platform::SceneObject& panel) {
    panel.SetActive(!panel.ActiveSelf());
}

void MyDebug::Log(const std::string& /*text*/) {}

void MyDebug::Log(const std::string& /*text*/, Platform::Rgba /*color*/) {}

void MyDebug::GiveExceptionLog(const std::string& /*text*/) {}

void MyDebug::GiveSystemLog(const std::string& /*text*/) {}

void MyDebug::AddButton(const std::string& /*text*/, Platform::Rgba /*color*/) {}

void MyDebug::OnClicked(int32_t /*index*/) {}

void MyDebug::Awake() {
    if (isIni) {
        return;
    }
    // A second overlay destroys its whole object and returns before it could be marked to survive
    // loads.
    if (&Instance() != this) {
        Platform::Destroy(GetSceneObject());
        return;
    }
    Platform::SceneManager::MarkToSurviveLoads(GetSceneObject());
    isIni = true;
}

void MyDebug::Update() {
    // Real time, not scaled: a slowed or paused game still draws as many frames.
    const float step = Platform::Time::UnscaledDeltaTime();
    // A zero step would divide by zero below; such a frame leaves the ring and the label as they
    // were.
    if (step <= 0.0F) {
        return;
    }
    PushFrameRate(1.0F / step);
    if (Platform::Text* label = textFPS.Get()) {
        // A steady rate reads the same as last frame: formatting it again would write the
        // label what it already says.
        const float rate = AverageFrameRate();
        if (shownText.empty() ||
            std::bit_cast<uint32_t>(rate) != std::bit_cast<uint32_t>(shownRate) ||
            label->text != shownText) {
            char shown[32];
            std::snprintf(shown, sizeof shown, "fps: %.2f", static_cast<double>(rate));
            label->text.assign(shown);
            shownText.assign(shown);
            shownRate = rate;
        }
    }
    // Frees a slot for the next push. On the 32nd rate the mean covers all 32, then fpsOldest
    // becomes 1 and the count 31, so the next rate goes to (1 + 31) % 32 = 0, the slot just
    // dropped.
    if (fpsCount >= kFpsFrames) {
        fpsOldest = (fpsOldest + 1) % kFpsFrames;
        --fpsCount;
    }
}

void MyDebug::PushFrameRate(float framesPerSecond) {
    fpsQueue[(fpsOldest + fpsCount) % kFpsFrames] = framesPerSecond;
    ++fpsCount;
}

// Needs at least one rate, or it divides zero by zero; Update pushes before it asks.
float MyDebug::AverageFrameRate() const {
    double sum = 0.0;
    for (size_t i = 0; i < fpsCount; ++i) {
        sum += fpsQueue[(fpsOldest + i) % kFpsFrames];
    }
    return static_cast<float>(sum / static_cast<double>(fpsCount));
}

}  // namespace VORKEngine::Debuging
