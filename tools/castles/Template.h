#pragma once

#include <nlohmann/json.hpp>

#include "tools/castles/Plan.h"
#include "tools/castles/Recipe.h"

namespace Castles {

// Layers of what has fallen: the door's planks, and the pieces (their component halves the
// number it is given).
constexpr int kDebrisLayer = 9;

// The castle's template file: {"object": the castle's root}.
nlohmann::ordered_json CastleTemplate(const Recipe& recipe, const Plan& plan);

}  // namespace Castles
