/*
 * Registers the game's types by calling the region, army and castle registrations in turn.
 */
#include "game/RegisterGameTypes.h"

#include "game/army/RegisterArmyTypes.h"
#include "game/castle/RegisterCastleTypes.h"
#include "game/regions/RegisterRegionTypes.h"

void RegisterGameTypes() {
    RegisterRegionTypes();
    RegisterArmyTypes();
    RegisterCastleTypes();
}
