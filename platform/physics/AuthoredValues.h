#pragma once

#include <string>

#include "platform/math/Vec3.h"

namespace Platform {

class SceneComponent;

// Checks of authored physics values. Each failure throws an argument error that names the
// component, its object and the field, e.g. "Rigidbody of 'Crate': mass must be positive, got -1".
void RequirePositive(const SceneComponent& component, const char* field, float value);
void RequireNotNegative(const SceneComponent& component, const char* field, float value);
void RequirePositive(const SceneComponent& component, const char* field, Vec3 value);
void RequireFinite(const SceneComponent& component, const char* field, Vec3 value);
// The component's object must stand at a finite position.
void RequireFinitePosition(const SceneComponent& component);
[[noreturn]] void RejectValue(const SceneComponent& component, const std::string& problem);

std::string FormatValue(float value);
std::string FormatValue(Vec3 value);

}  // namespace Platform
