#pragma once

#include "game/locations/Location.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/ui/Button.h"

// A button that starts its location when clicked.
class SelectLevelButton : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(SelectLevelButton, ::Platform::SceneComponent)

    // Required of content.
    Platform::Ref<Location> location;

protected:
    // Needs a Button on its object.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    Platform::Ref<Platform::Button> button;
};
