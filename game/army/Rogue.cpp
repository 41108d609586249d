/*
 * Describes Rogue to reflection by name alone, since it declares no fields of its own.
 */
#include "game/army/Rogue.h"

void Rogue::Describe(Platform::TypeBuilder<Rogue>& t) {
    t.Name("Rogue");
}
