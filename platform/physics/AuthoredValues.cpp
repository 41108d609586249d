/*
 * Rejects authored numbers that are out of range or not finite, by throwing with a message that
 * says where the value sits. Each check tests its value and, on failure, formats it with
 * FormatValue and passes the text to RejectValue, the single place that throws. A check that
 * returns has accepted the value.
 */
#include "platform/physics/AuthoredValues.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Errors.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

// One NaN or infinite axis is enough to fail.
bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

std::string FormatValue(float value) {
    // %g keeps six significant digits and drops trailing zeros, so the text fits easily and -1
    // prints as "-1".
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string FormatValue(Vec3 value) {
    return "(" + FormatValue(value.x) + ", " + FormatValue(value.y) + ", " + FormatValue(value.z) +
           ")";
}

// Puts the component's type and object name before the problem, so callers supply only the field
// and what is wrong.
void RejectValue(const SceneComponent& component, const std::string& problem) {
    throw ArgumentException(component.GetType().ShortName() + " of '" +
                            component.GetSceneObject().Name() + "': " + problem);
}

void RequirePositive(const SceneComponent& component, const char* field, float value) {
    // Written so that NaN fails too.
    if (!(value > 0.0F) || !std::isfinite(value)) {
        RejectValue(component, std::string(field) + " must be positive, got " + FormatValue(value));
    }
}

// Zero passes, including negative zero, while NaN fails the comparison and infinity fails the
// second test.
void RequireNotNegative(const SceneComponent& component, const char* field, float value) {
    if (!(value >= 0.0F) || !std::isfinite(value)) {
        RejectValue(component,
                    std::string(field) + " must be zero or positive, got " + FormatValue(value));
    }
}

void RequirePositive(const SceneComponent& component, const char* field, Vec3 value) {
    // Finite is still needed after the comparisons, since positive infinity passes them.
    if (!(value.x > 0.0F && value.y > 0.0F && value.z > 0.0F) || !Finite(value)) {
        RejectValue(component, std::string(field) + " must be positive on every axis, got " +
                                   FormatValue(value));
    }
}

void RequireFinite(const SceneComponent& component, const char* field, Vec3 value) {
    if (!Finite(value)) {
        RejectValue(component, std::string(field) + " must be finite, got " + FormatValue(value));
    }
}

// Reports under the fixed field name "position", for example "position must be finite, got (0,
// inf, 0)".
void RequireFinitePosition(const SceneComponent& component) {
    RequireFinite(component, "position", component.GetTransform().Position());
}

}  // namespace Platform
