/*
 * Hands the interface types to the shared type registry in one call. A type newly added to the
 * toolkit joins this registration by being added to the template list below.
 */
#include "platform/ui/RegisterUiTypes.h"

#include "platform/reflection/TypeRegistry.h"
#include "platform/ui/AuthoredEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToggleImage.h"

namespace Platform {

void RegisterUiTypes() {
    TypeRegistry::Instance()
        .RegisterTypes<Canvas, RectTransform, TextAlignment, Text, Button, Slider, Sprite, Image,
                       ToggleImage, AuthoredCall, AuthoredEvent>();
}

}  // namespace Platform
