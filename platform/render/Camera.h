#pragma once

#include <cstdint>

#include "platform/math/Rgba.h"
#include "platform/render/EnabledList.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

// A perspective view from its object along the object's forward axis. The renderer draws what
// the main camera sees: objects on the layers of its culling mask, fading into the background
// colour between the fog distances, so the far ground meets the sky.
class Camera : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(Camera, ::Platform::SceneComponent)

    // Vertical, in degrees, above 0 and below 180.
    float fieldOfView = 60.0F;
    // Positive, the far plane beyond the near one.
    float nearClip = 0.3F;
    float farClip = 400.0F;
    Rgba backgroundColor{0.62F, 0.76F, 0.9F, 1.0F};
    // Bit n set: objects on layer n are drawn.
    int32_t cullingMask = -1;
    float fogStart = 60.0F;
    float fogEnd = 250.0F;
    bool isMain = false;

    // The first enabled camera marked main; nullptr when there is none.
    static Camera* Main();

    bool SeesLayer(int32_t layer) const {
        return (static_cast<uint32_t>(cullingMask) >> static_cast<uint32_t>(layer) & 1U) != 0;
    }

    // Refuses clip planes in the wrong order.
    void OnAfterDeserialize() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
