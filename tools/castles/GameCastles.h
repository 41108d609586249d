#pragma once

#include <vector>

#include "tools/castles/ContentFile.h"
#include "tools/castles/Recipe.h"

namespace Castles {

// The castles of the game's locations, the first the smallest and weakest.
std::vector<Recipe> GameCastleRecipes();

// content/templates/castles/Castle1.json to Castle5.json, as written to the content folder.
std::vector<ContentFile> MakeGameCastles();

}  // namespace Castles
