#pragma once

#include "platform/core/Event.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

// Relays re-parenting of its object to static events, with the object as sender: just before
// and just after the parent of the object, or of one of its ancestors, changes.
class TransformEvents : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(TransformEvents, ::Platform::SceneComponent)

    inline static Platform::Event<Platform::SceneObject&> OnOnTransformParentChanged;
    inline static Platform::Event<Platform::SceneObject&> OnOnBeforeTransformParentChanged;

protected:
    void OnTransformParentChanged() override;
    void OnBeforeTransformParentChanged() override;
};
