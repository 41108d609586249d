/*
 * Lets cameras enter and leave a list held in the run's state as they are enabled and disabled,
 * and picks the main one by walking that list. With several cameras marked main, the one enabled
 * earliest wins. The field description carries the range checks for single values, while
 * OnAfterDeserialize compares the two clip planes with each other.
 */
#include "platform/render/Camera.h"

#include <cstdio>

#include "platform/core/Errors.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/RunState.h"

namespace Platform {
namespace {

EnabledList<Camera>& Registry() {
    return RunState::Part<EnabledList<Camera>>();
}

}  // namespace

Camera* Camera::Main() {
    return Registry().FindFirst([](const Camera& camera) { return camera.isMain; });
}

void Camera::OnAfterDeserialize() const {
    // Written as a negated comparison so that NaN in either plane is refused too, as are equal
    // planes.
    if (!(farClip > nearClip)) {
        char text[96];
        std::snprintf(text, sizeof text, "farClip must be beyond nearClip, got %g and %g",
                      static_cast<double>(farClip), static_cast<double>(nearClip));
        throw ArgumentException(text);
    }
}

void Camera::OnEnable() {
    Registry().Add(*this);
}

void Camera::OnDisable() {
    Registry().Remove(*this);
}

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Name("Platform.Camera")
        .Module("Platform")
        .Field<&Camera::fieldOfView>("fieldOfView", Visibility::Public, Between(0, 180))
        .Field<&Camera::nearClip>("nearClip", Visibility::Public, Positive())
        .Field<&Camera::farClip>("farClip", Visibility::Public, Positive())
        .Field<&Camera::backgroundColor>("backgroundColor")
        .Field<&Camera::cullingMask>("cullingMask")
        .Field<&Camera::fogStart>("fogStart")
        .Field<&Camera::fogEnd>("fogEnd")
        .Field<&Camera::isMain>("isMain");
}

}  // namespace Platform
