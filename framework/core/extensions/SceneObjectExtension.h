#pragma once

#include <cstdint>

#include "framework/units/TagComponent.h"

namespace Platform {
class SceneObject;
}

namespace VORKEngine {
class HealthComponent;
}

namespace VORKEngine::OrderSystem {
class OrderMachine;
}

namespace VORKEngine::Extensions {

// Shortcuts on scene objects.
class SceneObjectExtension {
public:
    SceneObjectExtension() = delete;

    // Calls the reset listeners registered under go, with go.
    static void Reset(Platform::SceneObject& go);

    // The object's own component of each kind, or none.
    static OrderSystem::OrderMachine* GetOrderMachine(const Platform::SceneObject& go);
    static HealthComponent* GetHealthComponent(const Platform::SceneObject& go);

    // The tags of the object's TagComponent; ArgumentException when it has none.
    static TagComponent::Tag GetTags(const Platform::SceneObject& go);
    // The fraction of the object's FractionComponent; nullValue when go is none or has none.
    static int32_t GetFractionIDTry(const Platform::SceneObject* go, int32_t nullValue);
};

}  // namespace VORKEngine::Extensions
