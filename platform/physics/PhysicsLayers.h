#pragma once

#include <cstdint>
#include <vector>

#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

// The run's collision matrix as content authors it: each entry names a layer and the layers
// it touches, and every other layer passes through it, contacts and triggers alike. Applied as
// the component wakes; an entry later in the list wins over an earlier one about the same pair.
// Pairs that already touch keep their contact until they part.
class PhysicsLayers : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(PhysicsLayers, ::Platform::SceneComponent)

    struct Layer {
        VORK_REFLECT_STRUCT(Layer)

        int32_t layer = 0;
        // Bit n set: touches layer n.
        int32_t collidesWith = -1;
    };

    std::vector<Layer> layers;

protected:
    void Awake() override;
};

}  // namespace Platform
