/*
 * Gives the attribute its reflected name; it has no fields to describe.
 */
#include "framework/units/UniqueIDAttribute.h"

namespace VORKEngine {

void UniqueIDAttribute::Describe(Platform::TypeBuilder<UniqueIDAttribute>& t) {
    t.Name("VORKEngine.UniqueIDAttribute");
}

}  // namespace VORKEngine
