#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/ui/Button.h"

namespace VORKEngine::UI {

// A button that opens its link in the system's browser; only web links open
// (Platform::WebLinks).
class UrlButton : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(UrlButton, ::Platform::SceneComponent)

    std::string url;

    void OpenUrl();

protected:
    // Needs a Button on its object.
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Button> button;
};

}  // namespace VORKEngine::UI
