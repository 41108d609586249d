#pragma once

#include <string>
#include <vector>

#include "tools/castles/Masonry.h"
#include "tools/castles/Recipe.h"

namespace Castles {

enum class Shape { Box, Cone };

// One breakable piece of the castle.
struct Piece {
    // The part the recipe's segments name.
    std::string part;
    // The object it hangs under in the template.
    std::string group;
    Box box;
    Shape shape = Shape::Box;
    std::string material;
    // Which way it is pushed as it dies, level with the ground: away from the part it is in.
    Vec fall;
    // Shrinks as it dies.
    bool scaler = false;
    // More meshes drawn with it (a banner on its pole), in the piece's space; they fall with it.
    struct Trim {
        Box box;
        std::string material;
    };
    std::vector<Trim> trims;
};

struct Plank {
    Box box;
    std::string material;
};

// Where everything of one castle goes, in the castle's own space.
struct Plan {
    std::vector<Piece> pieces;
    // The foundation course that never falls: drawn, and the castle's own colliders.
    std::vector<Box> plinths;
    // The gap of the plinth under the door: a collider only, for the ram to find the castle by.
    Box threshold;
    // In breaking order, from the middle out.
    std::vector<Plank> planks;
    // Where the door stands: the middle of its foot.
    Vec door;
    std::vector<Vec> enterPath;
    // Where missiles aim: a strip in front of the front wall.
    Box aim;
    // The fires' places, in the recipe's order.
    std::vector<Vec> fires;
};

constexpr double kPlinthHeight = 0.5;

// Throws a std::invalid_argument naming the castle when the recipe cannot be laid out.
Plan LayOut(const Recipe& recipe);

}  // namespace Castles
