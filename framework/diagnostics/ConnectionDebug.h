#pragma once

#include "platform/core/Network.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/ui/Text.h"

namespace VORKEngine::Debuging {

// Shows the host's network reachability in a label, every frame.
class ConnectionDebug : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(ConnectionDebug, ::Platform::SceneComponent)

    Platform::Ref<Platform::Text> statusText;

    // Puts the reachability's text in statusText; a value without a text leaves it as it is.
    void ShowReachability(Platform::NetworkReachability reachability);

protected:
    void Update() override;
};

}  // namespace VORKEngine::Debuging
