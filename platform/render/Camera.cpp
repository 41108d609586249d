#include "platform/render/Camera.h"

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

void Camera::OnEnable() {
    Registry().Add(*this);
}

void Camera::OnDisable() {
    Registry().Remove(*this);
}

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Name("Platform.Camera")
        .Module("Platform")
        .Field<&Camera::fieldOfView>("fieldOfView")
        .Field<&Camera::nearClip>("nearClip")
        .Field<&Camera::farClip>("farClip")
        .Field<&Camera::backgroundColor>("backgroundColor")
        .Field<&Camera::cullingMask>("cullingMask")
        .Field<&Camera::fogStart>("fogStart")
        .Field<&Camera::fogEnd>("fogEnd")
        .Field<&Camera::isMain>("isMain");
}

}  // namespace Platform
