/*
 * Gives the abstract weapon its reflected name; it describes no fields.
 */
#include "framework/units/Weapon.h"

namespace VORKEngine {

void Weapon::Describe(Platform::TypeBuilder<Weapon>& t) {
    t.Name("VORKEngine.Weapon");
}

}  // namespace VORKEngine
