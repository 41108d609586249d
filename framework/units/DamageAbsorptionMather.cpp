/*
 * Registers the abstract damage rule by name alone, with no fields described.
 */
#include "framework/units/DamageAbsorptionMather.h"

namespace VORKEngine {

void DamageAbsorptionMather::Describe(Platform::TypeBuilder<DamageAbsorptionMather>& t) {
    t.Name("VORKEngine.DamageAbsorptionMather");
}

}  // namespace VORKEngine
