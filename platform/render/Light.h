#pragma once

#include "platform/math/Rgba.h"
#include "platform/math/Vec3.h"
#include "platform/render/EnabledList.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

// The sun: a directional light shining along its object's forward axis. Surfaces turned away
// from it keep a soft ambient light, brighter on the sides facing up than on those facing down.
// Objects within the shadow distance of the camera cast shadows.
class Light : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(Light, ::Platform::SceneComponent)

    Rgba color = Rgba::White();
    float intensity = 1.0F;
    Rgba ambientColor{0.42F, 0.46F, 0.55F, 1.0F};
    bool shadows = true;
    // 0: shadows do not darken at all; 1: shadowed surfaces get the ambient light only.
    float shadowStrength = 0.75F;
    float shadowDistance = 90.0F;

    // The first enabled light; nullptr when there is none.
    static Light* Main();

    // The way the light travels, in world space.
    Vec3 Direction() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
