#include "tools/castles/GameCastles.h"

#include "tools/castles/JsonLayout.h"
#include "tools/castles/Plan.h"
#include "tools/castles/Template.h"

// Every castle stands at the origin of the world, its door facing -z: the army comes from -z.
// The castle's enter path and the strip its attackers aim at are written for that place, as
// world positions; a location that puts its castle anywhere else has to move them with it.
// Lengths are metres. Health is the castle's hit points, the one number the level flow tunes.

namespace Castles {
namespace {

// On the corners the walls meet at: the front pair, the back pair or both.
std::vector<Tower> Corners(double width, double depth, double thickness, bool front, bool back) {
    const double x = width / 2 - thickness / 2;
    const double z = depth / 2 - thickness / 2;
    std::vector<Tower> towers;
    if (front) {
        towers.push_back({-x, -z});
        towers.push_back({x, -z});
    }
    if (back) {
        towers.push_back({-x, z});
        towers.push_back({x, z});
    }
    return towers;
}

// A pair flanking the door, with a stone's width of wall between each and the door.
std::vector<Tower> Gate(double depth, double thickness, double doorWidth, double size) {
    const double x = doorWidth / 2 + 0.9 + size / 2;
    const double z = -depth / 2 + thickness / 2;
    return {{-x, z}, {x, z}};
}

// Every part built of courses, for segments that cut across them.
const std::vector<std::string> kMasonry = {"Front Wall", "Back Wall", "Left Wall",
                                           "Right Wall", "Towers",    "Keep"};

// The bigger castles fall in five stages: battlements and roofs, everything above tops metres,
// the keep, the back and sides, and at the end the front with its towers.
std::vector<Segment> FiveStages(double tops) {
    return {{"Battlements", 0.2, {"Merlons", "Roofs"}},
            {"Tops", 0.4, kMasonry, tops},
            {"Keep", 0.6, {"Keep"}},
            {"Back and Sides", 0.8, {"Back Wall", "Left Wall", "Right Wall"}},
            {"Front and Towers", 1.0, {"Front Wall", "Towers"}}};
}

std::vector<Tower> Join(std::vector<Tower> a, const std::vector<Tower>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Grey fieldstone, two red-roofed towers at the front, a small keep: the first siege.
Recipe Castle1() {
    Recipe r;
    r.name = "Castle1";
    r.hpMax = 500;
    r.width = 18;
    r.depth = 13;
    r.wallThickness = 1.2;
    r.wallHeight = 4.4;
    r.courseHeight = 1.1;
    r.stoneLength = 2.4;
    r.towers = Corners(r.width, r.depth, r.wallThickness, true, false);
    r.towerSize = 3.2;
    r.towerHeight = 6.6;
    r.towerRoofs = true;
    r.keep = {true, 4.6, 4.0, 6.6, 2.9, true};
    r.doorWidth = 3;
    r.doorHeight = 3.8;
    r.planks = 8;
    r.palette = {{"Stone", "StoneDark", "StoneLight"},
                 {"StoneDark", "Stone"},
                 {"Stone", "StoneLight"},
                 "StoneDark",
                 "Roof",
                 "Foundation",
                 {"Wood", "WoodDark"},
                 "Banner"};
    r.segments = {
        {"Battlements", 0.25, {"Merlons", "Roofs"}},
        {"Tops", 0.5, kMasonry, 3.8},
        {"Keep and Back", 0.75, {"Keep", "Back Wall"}},
        {"Front, Sides and Towers", 1.0, {"Front Wall", "Left Wall", "Right Wall", "Towers"}}};
    r.fires = {{0.4, {-4.5, 0, -7.3}}, {0.75, {3, 0, 0}}};
    return r;
}

// Sandstone, a green-roofed tower on every corner, higher walls.
Recipe Castle2() {
    Recipe r;
    r.name = "Castle2";
    r.hpMax = 800;
    r.width = 20;
    r.depth = 15;
    r.wallThickness = 1.2;
    r.wallHeight = 5.5;
    r.courseHeight = 1.1;
    r.stoneLength = 2.4;
    r.towers = Corners(r.width, r.depth, r.wallThickness, true, true);
    r.towerSize = 3.2;
    r.towerHeight = 7.7;
    r.towerRoofs = true;
    r.keep = {true, 5.4, 4.4, 7.7, 3.4, true};
    r.doorWidth = 3.2;
    r.doorHeight = 3.8;
    r.planks = 10;
    r.palette = {{"Sandstone", "SandstoneDark", "SandstoneLight"},
                 {"SandstoneDark", "Sandstone"},
                 {"SandstoneLight", "Sandstone"},
                 "SandstoneDark",
                 "RoofGreen",
                 "Foundation",
                 {"Wood", "WoodDark"},
                 "Banner"};
    r.segments = {
        {"Battlements", 0.2, {"Merlons", "Roofs"}},
        {"Tops", 0.45, kMasonry, 4.9},
        {"Keep and Back", 0.7, {"Keep", "Back Wall"}},
        {"Front, Sides and Towers", 1.0, {"Front Wall", "Left Wall", "Right Wall", "Towers"}}};
    r.fires = {{0.35, {-5.5, 0, -8.3}}, {0.7, {4, 0, 0.5}}};
    return r;
}

// Red brick with white stone towers beside the door and at the back, slate roofs, a tall keep.
Recipe Castle3() {
    Recipe r;
    r.name = "Castle3";
    r.hpMax = 1200;
    r.width = 22;
    r.depth = 16;
    r.wallThickness = 1.3;
    r.wallHeight = 5.5;
    r.courseHeight = 1.1;
    r.stoneLength = 2.4;
    r.towers = Join(Gate(r.depth, r.wallThickness, 3.4, 3.0),
                    Corners(r.width, r.depth, r.wallThickness, false, true));
    r.towerSize = 3.0;
    r.towerHeight = 7.7;
    r.towerRoofs = true;
    r.keep = {true, 6.0, 4.6, 8.8, 3.6, true};
    r.doorWidth = 3.4;
    r.doorHeight = 3.8;
    r.planks = 11;
    r.palette = {{"Brick", "BrickDark"},
                 {"StoneLight", "Stone"},
                 {"Brick", "BrickDark"},
                 "StoneLight",
                 "RoofSlate",
                 "Foundation",
                 {"Wood", "WoodDark"},
                 "Banner"};
    r.segments = FiveStages(4.9);
    r.fires = {{0.3, {-6.5, 0, -9}}, {0.6, {4.5, 0, 0}}, {0.9, {6.5, 0, -9}}};
    return r;
}

// Dark granite, six towers and a keep all crenellated, no roof anywhere: a fortress.
Recipe Castle4() {
    Recipe r;
    r.name = "Castle4";
    r.hpMax = 1700;
    r.width = 24;
    r.depth = 17;
    r.wallThickness = 1.4;
    r.wallHeight = 6.6;
    r.courseHeight = 1.1;
    r.stoneLength = 2.6;
    r.towers = Join(Corners(r.width, r.depth, r.wallThickness, true, true),
                    Gate(r.depth, r.wallThickness, 3.6, 3.4));
    r.towerSize = 3.4;
    r.towerHeight = 8.8;
    r.towerRoofs = false;
    r.keep = {true, 7.0, 5.0, 9.9, 3.6, false};
    r.doorWidth = 3.6;
    r.doorHeight = 4.9;
    r.planks = 12;
    r.palette = {{"Granite", "GraniteDark"},
                 {"GraniteDark", "Granite"},
                 {"Granite", "GraniteDark"},
                 "GraniteDark",
                 "RoofBlue",
                 "Foundation",
                 {"WoodDark", "Wood"},
                 "Banner"};
    r.segments = FiveStages(6.0);
    r.fires = {{0.3, {-7, 0, -9.6}}, {0.6, {5, 0, 0}}, {0.85, {7, 0, -9.6}}};
    return r;
}

// White marble, six blue-roofed towers, the biggest keep with a golden banner: the last.
Recipe Castle5() {
    Recipe r;
    r.name = "Castle5";
    r.hpMax = 2400;
    r.width = 26;
    r.depth = 19;
    r.wallThickness = 1.4;
    r.wallHeight = 6.6;
    r.courseHeight = 1.1;
    r.stoneLength = 2.8;
    r.towers = Join(Corners(r.width, r.depth, r.wallThickness, true, true),
                    Gate(r.depth, r.wallThickness, 3.8, 3.6));
    r.towerSize = 3.6;
    r.towerHeight = 9.9;
    r.towerRoofs = true;
    r.keep = {true, 8.0, 5.6, 12.1, 4.2, true};
    r.doorWidth = 3.8;
    r.doorHeight = 4.9;
    r.planks = 14;
    r.palette = {{"Marble", "MarbleDark"},
                 {"Marble", "MarbleDark"},
                 {"Marble", "StoneLight"},
                 "MarbleDark",
                 "RoofBlue",
                 "Foundation",
                 {"Wood", "WoodDark"},
                 "Gold"};
    r.segments = FiveStages(6.0);
    r.fires = {{0.3, {-8, 0, -10.6}}, {0.55, {5.5, 0, 0}}, {0.8, {8, 0, -10.6}}};
    return r;
}

}  // namespace

std::vector<Recipe> GameCastleRecipes() {
    return {Castle1(), Castle2(), Castle3(), Castle4(), Castle5()};
}

std::vector<ContentFile> MakeGameCastles() {
    std::vector<ContentFile> files;
    for (const Recipe& recipe : GameCastleRecipes()) {
        const Plan plan = LayOut(recipe);
        files.push_back({"templates/castles/" + recipe.name + ".json",
                         LayOutTemplate(CastleTemplate(recipe, plan))});
    }
    return files;
}

}  // namespace Castles
