#include "game/army/HelicopterAnimations.h"

#include "platform/math/Vec3.h"
#include "platform/scene/Time.h"

void HelicopterAnimations::Describe(Platform::TypeBuilder<HelicopterAnimations>& t) {
    t.Name("HelicopterAnimations")
        .Field<&HelicopterAnimations::vintBone>("vintBone")
        .Field<&HelicopterAnimations::vintSpeed>("vintSpeed");
}

// Read back as angles in [0, 360) every frame, so the turn never grows into a large float.
void HelicopterAnimations::Update() {
    Platform::Transform* rotor = vintBone.Get();
    if (rotor == nullptr) {
        return;
    }
    Platform::Vec3 angles = rotor->LocalEulerAngles();
    angles.y += vintSpeed * Platform::Time::DeltaTime();
    rotor->LocalEulerAngles(angles);
}
