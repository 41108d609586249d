#pragma once

#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace Metrics {

// Authored on the object that would set the Facebook backend up; with no backend linked it
// holds no state and does nothing.
class FaceBook : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(FaceBook, ::Platform::SceneComponent)
};

}  // namespace Metrics
