/*
 * Registers the abstract spawner component by name, without any fields.
 */
#include "framework/units/ISpawner.h"

namespace VORKEngine {

void ISpawner::Describe(Platform::TypeBuilder<ISpawner>& t) {
    t.Name("VORKEngine.ISpawner");
}

}  // namespace VORKEngine
