#pragma once

#include <string>
#include <vector>

#include "tools/castles/Masonry.h"

namespace Castles {

// Which materials (content paths under materials/) the parts of a castle are made of. Stones of
// one part take turns in its list, so walls are never one flat colour.
struct Palette {
    std::vector<std::string> walls;
    std::vector<std::string> towers;
    std::vector<std::string> keep;
    std::string merlons;
    std::string roofs;
    std::string plinth;
    std::vector<std::string> planks;
    std::string banner;
};

struct Tower {
    double x = 0;
    double z = 0;
};

// A tall block inside the courtyard, against the back wall.
struct Keep {
    bool present = false;
    // Extent along x and z.
    double width = 0;
    double depth = 0;
    // Above the plinth.
    double height = 0;
    // Its centre's z; it stands at x = 0.
    double z = 0;
    // A cone on top with a banner; otherwise battlements.
    bool roof = true;
};

// The pieces of the named parts that sit at least from metres up fall together once the castle
// has lost key of its health. A piece belongs to the first segment that takes it, so a castle
// can lose its tops across every part before whole parts fall. Parts: "Front Wall", "Back Wall",
// "Left Wall", "Right Wall", "Towers", "Keep", "Merlons", "Roofs".
struct Segment {
    std::string name;
    double key = 0;
    std::vector<std::string> parts;
    double from = 0;
};

// A fire that starts once the castle has lost key of its health, on the ground or a plinth.
struct Fire {
    double key = 0;
    Vec position;
};

// One castle, its origin at the middle of its ground plan, its door in the front wall facing -z.
struct Recipe {
    std::string name;
    double hpMax = 0;

    // The outer ground plan, x by z.
    double width = 0;
    double depth = 0;
    double wallThickness = 0;
    // Walls above the plinth.
    double wallHeight = 0;
    double courseHeight = 0;
    double stoneLength = 0;

    // Square towers on the corners and beside the door, at their centres.
    std::vector<Tower> towers;
    double towerSize = 0;
    double towerHeight = 0;
    bool towerRoofs = false;

    Keep keep;

    double doorWidth = 0;
    // Above the ground; rounded up to whole courses.
    double doorHeight = 0;
    int planks = 0;

    Palette palette;
    std::vector<Segment> segments;
    std::vector<Fire> fires;
};

}  // namespace Castles
