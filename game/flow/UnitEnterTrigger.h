#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "platform/physics/Collider.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

// A trigger inside the castle: whatever enters it is announced, without a look at what it is.
class UnitEnterTrigger : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(UnitEnterTrigger, ::Platform::SceneComponent)

    using OnUnitEntryHandler = Platform::Delegate<void(UnitEnterTrigger& trigger)>;

    static inline Platform::Event<UnitEnterTrigger&> OnUnitEntry;

protected:
    void OnTriggerEnter(Platform::Collider& other) override;
};
