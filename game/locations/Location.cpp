/*
 * Describes the castle and the spawn region to reflection, marking both as fields that must not be
 * empty.
 */
#include "game/locations/Location.h"

#include "platform/reflection/Attributes.h"

void Location::Describe(Platform::TypeBuilder<Location>& t) {
    using Platform::Visibility;
    t.Name("Location")
        .Field<&Location::castle>("castle", Visibility::Public, Platform::NotEmpty())
        .Field<&Location::spawner>("spawner", Visibility::Public, Platform::NotEmpty());
}
