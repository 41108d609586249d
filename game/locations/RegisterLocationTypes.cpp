/*
 * Adds the location component and its manager to the shared type registry.
 */
#include "game/locations/RegisterLocationTypes.h"

#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "platform/reflection/TypeRegistry.h"

void RegisterLocationTypes() {
    Platform::TypeRegistry::Instance().RegisterTypes<Location, LocationManager>();
}
