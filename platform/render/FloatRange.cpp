/*
 * Draws a random value between the two authored ends and describes those ends to reflection as a
 * serializable value type.
 */
#include "platform/render/FloatRange.h"

#include "platform/core/Random.h"

namespace Platform {

float FloatRange::Draw() const {
    return Random::Range(min, max);
}

void FloatRange::Describe(TypeBuilder<FloatRange>& t) {
    t.Name("Platform.FloatRange")
        .Module("Platform")
        .Serializable()
        .ValueType()
        .Field<&FloatRange::min>("min")
        .Field<&FloatRange::max>("max");
}

}  // namespace Platform
