#pragma once

#include <nlohmann/json.hpp>

#include "tools/castles/LocationRecipe.h"

namespace Castles {

// The location's template file: {"object": the location's root}, its castle an instance of
// templates/castles/<castle's name>.
nlohmann::ordered_json LocationTemplate(const LocationRecipe& recipe);

}  // namespace Castles
