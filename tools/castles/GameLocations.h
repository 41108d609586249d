#pragma once

#include <vector>

#include "tools/castles/GameCastles.h"
#include "tools/castles/LocationRecipe.h"

namespace Castles {

// The game's five sieges in the order they are played, each round one of the game's castles.
std::vector<LocationRecipe> GameLocationRecipes();

// content/templates/locations/Location1.json to Location5.json.
std::vector<ContentFile> MakeGameLocations();

}  // namespace Castles
