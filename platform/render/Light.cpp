/*
 * Keeps the enabled lights in a list held in the run's state and serves the earliest enabled one
 * as the main light. Disabling that light hands the role to the next in the list. The direction is
 * read from the transform at each call, so turning the object turns the light.
 */
#include "platform/render/Light.h"

#include "platform/scene/RunState.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

EnabledList<Light>& Registry() {
    return RunState::Part<EnabledList<Light>>();
}

}  // namespace

Light* Light::Main() {
    return Registry().FindFirst([](const Light&) { return true; });
}

Vec3 Light::Direction() const {
    return GetTransform().Forward();
}

void Light::OnEnable() {
    Registry().Add(*this);
}

void Light::OnDisable() {
    Registry().Remove(*this);
}

void Light::Describe(TypeBuilder<Light>& t) {
    t.Name("Platform.Light")
        .Module("Platform")
        .Field<&Light::color>("color")
        .Field<&Light::intensity>("intensity")
        .Field<&Light::ambientColor>("ambientColor")
        .Field<&Light::shadows>("shadows")
        .Field<&Light::shadowStrength>("shadowStrength")
        .Field<&Light::shadowDistance>("shadowDistance");
}

}  // namespace Platform
