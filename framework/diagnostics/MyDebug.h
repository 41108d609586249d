#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "framework/core/ScSingleton.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Rgba.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VORKEngine::Debuging {

// The developer overlay: a smoothed frame rate, a one-line console whose text is broadcast to
// listeners, and panel toggles for its buttons. Only one overlay lives: it survives scene
// loads, and one created while it exists removes its own object.
class MyDebug : public Singletons::ScSingleton<MyDebug> {
public:
    VORK_REFLECT_OBJECT(MyDebug, ::Platform::SceneComponent)

    // The frame rate shown is the mean of this many recent frames.
    static constexpr size_t kFpsFrames = 32;

    std::vector<Platform::Ref<Platform::Button>> buttons;
    Platform::Ref<Platform::Text> descriptionPanel;
    Platform::Ref<Platform::SceneObject> context;
    Platform::Ref<Platform::SceneObject> buttonPrfb;

    // Shows "fps: " and the rate with two decimals.
    Platform::Ref<Platform::Text> textFPS;
    Platform::Ref<Platform::Text> textConsole;

    // Raised with the console line when it is sent.
    inline static Platform::Event<const std::string&> ConsoleMessage;
    inline static Platform::Rgba logcolor = Platform::Rgba::White();

    // Raises ConsoleMessage with the console line, empty or not, then clears the line.
    void Sendmessage();
    // Shows a hidden panel and hides a shown one.
    void CloseOpen(Platform::SceneObject& panel);

    // Entry points the overlay's buttons and log hooks are bound to; they show nothing yet.
    void Log(const std::string& text);
    void Log(const std::string& text, Platform::Rgba color);
    void GiveExceptionLog(const std::string& text);
    void GiveSystemLog(const std::string& text);
    void AddButton(const std::string& text, Platform::Rgba color);
    void OnClicked(int32_t index);

protected:
    void Awake() override;
    void Update() override;

private:
    void PushFrameRate(float framesPerSecond);
    float AverageFrameRate() const;

    // Per-frame rates, oldest at fpsOldest: a fixed ring, so a frame allocates nothing.
    std::array<float, kFpsFrames> fpsQueue{};
    size_t fpsOldest = 0;
    size_t fpsCount = 0;
    // The rate the FPS label was last given and the text that made; no text before the first.
    float shownRate = 0.0F;
    std::string shownText;
    bool isIni = false;
};

}  // namespace VORKEngine::Debuging
