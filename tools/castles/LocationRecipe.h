#pragma once

#include <string>
#include <vector>

#include "tools/castles/Masonry.h"
#include "tools/castles/Recipe.h"

namespace Castles {

// One primitive of a piece of scenery, in the piece's own space; rotation in degrees.
struct PropPart {
    std::string name;
    std::string primitive;
    Vec position;
    Vec scale;
    std::string material;
    Vec rotation;
};

// A kind of scenery (a tree, a rock) and the primitives it is made of.
struct PropKind {
    std::string name;
    std::vector<PropPart> parts;
};

// One piece of scenery standing on the ground, scaled by size and turned about y by turn
// degrees.
struct Prop {
    PropKind kind;
    double x = 0;
    double z = 0;
    double size = 1;
    double turn = 0;
};

// A flat stretch lying on the ground (water, a field), width along x and depth along z.
struct Patch {
    std::string name;
    std::string material;
    double x = 0;
    double z = 0;
    double width = 0;
    double depth = 0;
};

// The light of a place: the sky behind it (its fog too), and the sun's colour, strength and
// direction (degrees about x, then y).
struct Sky {
    std::string background;
    std::string sun;
    double intensity = 1;
    std::string ambient;
    Vec sunRotation;
};

// One siege: its castle at the world's origin, the army's road to it from -z, and the ground
// and scenery that make the place. Regions, the entry trigger and the king are placed from the
// castle's measures.
struct LocationRecipe {
    // The root's name, and the template's file under templates/locations/.
    std::string name;
    std::string file;
    Recipe castle;
    Sky sky;
    std::string ground;
    std::string road;
    std::vector<Patch> patches;
    std::vector<Prop> props;
};

}  // namespace Castles
