#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

// The castle's king: hidden from his creation until he is thrown out, once, by one impulse.
class King : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(King, ::Platform::SceneComponent)

    // Shows the king and pushes his body along dir (only its direction counts) with force;
    // nothing after the first time.
    void Throw();
    bool Throwed() const { return throwed; }
    // Hidden again where he was made, at rest, to be thrown once more (a castle played again).
    void Renew();

    Platform::Vec3 dir;
    float force = 0.0F;
    Platform::Ref<Platform::Rigidbody> rigidbody;

protected:
    void Awake() override;

private:
    bool throwed = false;
    // Where he was made, under his parent.
    Platform::Vec3 localPosition_;
    Platform::Quat localRotation_;
};
