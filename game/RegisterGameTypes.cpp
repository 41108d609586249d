#include "game/RegisterGameTypes.h"

#include "game/army/RegisterArmyTypes.h"
#include "game/castle/RegisterCastleTypes.h"
#include "game/flow/RegisterFlowTypes.h"
#include "game/locations/RegisterLocationTypes.h"
#include "game/regions/RegisterRegionTypes.h"
#include "game/ui/RegisterGameUiTypes.h"

void RegisterGameTypes() {
    RegisterRegionTypes();
    RegisterArmyTypes();
    RegisterCastleTypes();
    RegisterLocationTypes();
    RegisterGameUiTypes();
    RegisterFlowTypes();
}
