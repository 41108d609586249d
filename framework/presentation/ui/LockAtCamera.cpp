/*
 * Recomputes the rotation from the main camera's position on every late update and keeps no state
 * between calls. The three flags choose, per component, between the present and the facing
 * rotation.
 */
#include "framework/presentation/ui/LockAtCamera.h"

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace VORKEngine {

void LockAtCamera::Describe(Platform::TypeBuilder<LockAtCamera>& t) {
    t.Name("VORKEngine.LockAtCamera")
        .Field<&LockAtCamera::xFixed>("xFixed")
        .Field<&LockAtCamera::yFixed>("yFixed")
        .Field<&LockAtCamera::zFixed>("zFixed");
}

void LockAtCamera::LateUpdate() {
    const Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    Platform::Transform& transform = GetTransform();
    // From the camera towards the object, so LookRotation turns its forward axis away from the
    // viewer.
    const Platform::Vec3 away = transform.Position() - camera->GetTransform().Position();
    if (away == Platform::Vec3::Zero()) {
        return;
    }
    const Platform::Quat r = transform.Rotation();
    const Platform::Quat l = Platform::Quat::LookRotation(away);
    // With only yFixed set this gives (l.x, r.y, l.z, l.w); these are quaternion components, not
    // angles in degrees.
    transform.Rotation({xFixed ? r.x : l.x, yFixed ? r.y : l.y, zFixed ? r.z : l.z, l.w});
}

}  // namespace VORKEngine
