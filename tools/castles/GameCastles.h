#pragma once

#include <string>
#include <vector>

#include "tools/castles/Recipe.h"

namespace Castles {

// The castles of the game's locations, the first the smallest and weakest.
std::vector<Recipe> GameCastleRecipes();

struct CastleFile {
    // Content path of the template, with ".json".
    std::string path;
    std::string text;
};

// content/templates/castles/Castle1.json to Castle5.json, as written to the content folder.
std::vector<CastleFile> MakeGameCastles();

}  // namespace Castles
