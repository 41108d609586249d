/*
 * Describes the scenery of five locations as data and turns each into the text of a template file.
 * Small functions build kinds of prop from primitives around a local origin on the ground, and one
 * function per location places those kinds by x, z, size and sometimes a turn. GameLocationRecipes
 * pairs each location with the castle of the same rank, and MakeGameLocations passes the recipes
 * through LocationTemplate and LayOutTemplate. Nothing is written to disk here; the caller gets
 * paths and text.
 */
#include "tools/castles/GameLocations.h"

#include <stdexcept>

#include "tools/castles/JsonLayout.h"
#include "tools/castles/LocationTemplate.h"

// The scenery of each location is of a few kinds of piece, each made of primitives in the
// place's own materials. Pieces stand clear of the road, the castle and the regions, most of
// them beside the castle and along the road where the camera sees them. Metres, degrees.

namespace Castles {
namespace {

// The tiers sit 1.2 apart but are 3 and 2 tall, so the upper cone starts inside the lower one and
// no gap shows between them.
PropKind Conifer(const std::string& needles) {
    return {"Tree",
            {{"Trunk", "Cylinder", {0, 1, 0}, {0.5, 2, 0.5}, "Bark", {}},
             {"Crown", "Cone", {0, 3.2, 0}, {2.4, 3, 2.4}, needles, {}},
             {"Crown Top", "Cone", {0, 4.4, 0}, {1.7, 2, 1.7}, needles, {}}}};
}

// A conifer under snow: white on the top of each tier.
PropKind SnowPine() {
    // Each snow cone shares its tip with the tier under it: 3.0 + 1.3 and 3.55 + 0.75 both give
    // 4.3, and the upper pair meets at 5.6. The snow is wider for its height, so it lies outside
    // the green. Moving or resizing a tier means moving its snow too.
    return {"Tree",
            {{"Trunk", "Cylinder", {0, 1, 0}, {0.5, 2, 0.5}, "BarkDark", {}},
             {"Crown", "Cone", {0, 3.0, 0}, {2.6, 2.6, 2.6}, "FoliageDark", {}},
             {"Crown Snow", "Cone", {0, 3.55, 0}, {1.9, 1.5, 1.9}, "Snow", {}},
             {"Crown Top", "Cone", {0, 4.6, 0}, {1.6, 2, 1.6}, "FoliageDark", {}},
             {"Top Snow", "Cone", {0, 5.15, 0}, {0.9, 0.9, 0.9}, "Snow", {}}}};
}

// A round tree with a second, smaller crown at its side.
PropKind Broadleaf(const std::string& leaves, const std::string& side) {
    // The side crown reaches x = 0.8 + 1.0 = 1.8, just past the main crown's 1.6, so it shows as a
    // bulge in its own colour. Both crowns have their lowest point at 2.1.
    return {"Tree",
            {{"Trunk", "Cylinder", {0, 1.2, 0}, {0.45, 2.4, 0.45}, "Bark", {}},
             {"Crown", "Sphere", {0, 3.5, 0}, {3.2, 2.8, 3.2}, leaves, {}},
             {"Crown Side", "Sphere", {0.8, 3.0, 0.5}, {2.0, 1.8, 2.0}, side, {}}}};
}

// Each frond is one box passing through the top of the trunk and sticking out 2.3 both ways, so
// three boxes turned by 0, 60 and 120 degrees look like six leaves. The tilt of 8 degrees lifts
// one end and drops the other, and the small sphere hides the crossing.
PropKind Palm() {
    return {"Palm",
            {{"Trunk", "Cylinder", {0, 2.2, 0}, {0.38, 4.4, 0.38}, "BarkPalm", {}},
             {"Frond 1", "Box", {0, 4.45, 0}, {4.6, 0.12, 0.8}, "PalmLeaf", {0, 0, -8}},
             {"Frond 2", "Box", {0, 4.45, 0}, {4.6, 0.12, 0.8}, "PalmLeaf", {0, 60, 8}},
             {"Frond 3", "Box", {0, 4.45, 0}, {4.6, 0.12, 0.8}, "PalmLeaf", {0, 120, -8}},
             {"Crown", "Sphere", {0, 4.5, 0}, {0.9, 0.6, 0.9}, "PalmLeaf", {}}}};
}

// Both arms lie in the plane z = 0, so a prop's turn decides how much of them is seen.
PropKind Cactus() {
    return {"Cactus",
            {{"Stem", "Capsule", {0, 1.3, 0}, {0.7, 1.3, 0.7}, "Cactus", {}},
             {"Arm", "Capsule", {0.55, 1.6, 0}, {0.38, 0.55, 0.38}, "Cactus", {}},
             {"Arm Low", "Capsule", {-0.5, 1.1, 0}, {0.34, 0.45, 0.34}, "Cactus", {}}}};
}

// The sphere's centre is lower than half its height: 0.45 - 0.6 = -0.15, so the bush is sunk a
// little and meets the ground in a wide outline, not at a point. Rock and Boulder do the same.
PropKind Bush(const std::string& leaves) {
    return {"Bush", {{"Leaves", "Sphere", {0, 0.45, 0}, {1.8, 1.2, 1.5}, leaves, {}}}};
}

PropKind Rock(const std::string& stone) {
    return {"Rock", {{"Stone", "Sphere", {0, 0.2, 0}, {1.6, 0.9, 1.3}, stone, {}}}};
}

// A big stone with a smaller one leaning on it.
PropKind Boulder(const std::string& stone, const std::string& other) {
    return {"Boulder",
            {{"Stone", "Sphere", {0, 0.6, 0}, {2.8, 2.0, 2.3}, stone, {}},
             {"Stone Side", "Sphere", {1.3, 0.35, 0.7}, {1.5, 1.0, 1.3}, other, {}}}};
}

// A faceted peak of bare rock with a patch of the ground's colour on its flank.
PropKind Crag(const std::string& stone, const std::string& cap) {
    // The cap ends at the same tip as the rock, 5.1 + 0.9 = 6. At its base, 4.2 up, the rock is
    // 2.1 wide and the cap 2.6, so the cap covers the stone.
    return {"Crag",
            {{"Rock", "Cone", {0, 3, 0}, {7, 6, 6}, stone, {}},
             {"Shoulder", "Cone", {2.6, 1.8, 1}, {4.5, 3.6, 4}, stone, {}},
             {"Cap", "Cone", {0, 5.1, 0}, {2.6, 1.8, 2.2}, cap, {}}}};
}

// Centred on the ground, so only the upper half shows: a low swell 0.8 high at size 1.
PropKind Mound(const std::string& name, const std::string& material) {
    return {name, {{"Mound", "Sphere", {0, 0, 0}, {6, 1.6, 4}, material, {}}}};
}

// A flat round stretch on the ground, width along x and depth along z: a pond, fallen leaves.
PropKind Spread(const std::string& name, const std::string& material, double width, double depth) {
    // The height of 0.012 exceeds the thickness of 0.01, which keeps the underside off the plane y
    // = 0, where two surfaces would flicker. Spreads of equal size lie at the same height, so they
    // should not overlap one another.
    return {name, {{"Surface", "Cylinder", {0, 0.012, 0}, {width, 0.01, depth}, material, {}}}};
}

// Four thin stalks of unequal height, set off centre so that they read as a clump.
PropKind Reeds() {
    return {"Reeds",
            {{"Reed 1", "Cylinder", {0, 0.6, 0}, {0.1, 0.6, 0.1}, "Reed", {}},
             {"Reed 2", "Cylinder", {0.3, 0.5, 0.2}, {0.1, 0.5, 0.1}, "Reed", {}},
             {"Reed 3", "Cylinder", {-0.25, 0.45, 0.3}, {0.1, 0.45, 0.1}, "Reed", {}},
             {"Reed 4", "Cylinder", {0.1, 0.55, -0.3}, {0.1, 0.55, 0.1}, "Reed", {}}}};
}

// Green pastures with dark conifers and a couple of field stones: the first siege.
LocationRecipe Meadow(const Recipe& castle) {
    // The rock at 7, -16 is the closest to the win region, centred on 6, -11. They are 5 apart
    // along z and the location test asks for 3 + 1.5 * 0.75 = 4.125, so a size above about 1.33
    // would fail it.
    const PropKind tree = Conifer("Foliage");
    const PropKind rock = Rock("StoneDark");
    return {"Location 1",
            "Location1",
            castle,
            {"#9ec3e6", "#fff4e0", 1.0, "#76808f", {50, -30, 0}},
            "Grass",
            "Dirt",
            {},
            {{tree, -13, -28, 1.2},
             {tree, -15, -16, 1.5},
             {tree, 13, -34, 1.1},
             {tree, 15, -18, 1.4},
             {tree, -12, -2, 1.3},
             {tree, 13, 2, 1.2},
             {tree, -17, -40, 1},
             {tree, 17, -8, 1.6},
             {tree, -6, 14, 1.6},
             {tree, 3, 17, 1.4},
             {tree, 10, 13, 1.7},
             {tree, -15, 16, 1.5},
             {tree, 20, 16, 1.3},
             {rock, -6, -22, 1},
             {rock, 7, -16, 0.75}}};
}

// An autumn wood: round trees in orange, red and yellow on faded grass, bushes along the road.
LocationRecipe AutumnForest(const Recipe& castle) {
    // Leaf litter is placed by its own width and depth. The patch at 13, -12 is 8 deep and ends at
    // z = -8, half a metre before the castle's front at -7.5.
    const PropKind orange = Broadleaf("LeavesOrange", "LeavesYellow");
    const PropKind red = Broadleaf("LeavesRed", "LeavesOrange");
    const PropKind yellow = Broadleaf("LeavesYellow", "LeavesOrange");
    const PropKind pine = Conifer("FoliageDark");
    return {"Location 2",
            "Location2",
            castle,
            {"#d9c9a0", "#ffd8a0", 0.95, "#7d705e", {38, -45, 0}},
            "GrassAutumn",
            "Dirt",
            {},
            {{Spread("Leaf Litter", "LeafLitter", 8, 10), -12, -24},
             {Spread("Leaf Litter", "LeafLitter", 7, 8), 13, -12},
             {Spread("Leaf Litter", "LeafLitter", 6, 6), -9, 14},
             {orange, -14, -30, 1.1},
             {red, -16, -19, 1.3},
             {yellow, -13, -8, 1},
             {orange, -15, 3, 1.3},
             {red, 14, -33, 1},
             {yellow, 16, -22, 1.2},
             {orange, 14, -11, 1.1},
             {red, 16, 2, 1.4},
             {pine, -18, -38, 1.2},
             {pine, 19, -28, 1.3},
             {pine, -19, -3, 1.5},
             {pine, 18, 6, 1.4},
             {red, -7, 15, 1.3},
             {yellow, 4, 17, 1.5},
             {orange, 12, 14, 1.4},
             {pine, -13, 20, 1.6},
             {red, 20, 18, 1.3},
             {orange, -22, 12, 1.4},
             {Bush("LeavesRed"), -5.5, -27, 1.2},
             {Bush("LeavesOrange"), 6, -20, 1.1},
             {Bush("LeavesYellow"), -6, -15, 1},
             {Rock("Stone"), 7.5, -31, 0.8}}};
}

// A bare highland: grey-green heath, boulders and crags, a few wind-bent pines.
LocationRecipe Highland(const Recipe& castle) {
    // Crags are far wider than other kinds: the shoulder reaches 2.6 + 2.25 = 4.85 to one side. At
    // -18 with size 1.2 and no turn that ends near x = -12.2, while the castle's side is at -11.
    // Check this sum before enlarging or turning one.
    const PropKind pine = Conifer("FoliageDark");
    const PropKind boulder = Boulder("Granite", "StoneDark");
    const PropKind rock = Rock("Granite");
    return {"Location 3",
            "Location3",
            castle,
            {"#a7b6c3", "#e6edf5", 0.85, "#7b838c", {55, 25, 0}},
            "Heath",
            "Gravel",
            {},
            {{Spread("Scree", "Scree", 7, 11), -14, -22},
             {Crag("Granite", "Heath"), -18, 6, 1.2},
             {Crag("GraniteDark", "Heath"), -6, 22, 1.8, 20},
             {Crag("Granite", "Heath"), 9, 26, 2.2, 160},
             {Crag("GraniteDark", "Heath"), 24, 18, 1.6, 90},
             {Crag("GraniteDark", "Heath"), 18, 4, 1.4, 40},
             {Crag("Granite", "Heath"), -19, -12, 0.9, 75},
             {boulder, -12, -30, 1},
             {boulder, 13, -24, 1.2, 50},
             {boulder, -14, -4, 0.8, 120},
             {boulder, 15, -38, 0.9, 200},
             {rock, -6, -20, 1.2},
             {rock, 6.5, -27, 1},
             {rock, 9.5, -18, 0.8},
             {rock, -7, -36, 0.9},
             {pine, 16, -14, 1.1},
             {pine, -16, -38, 1},
             {pine, 19, -30, 1.3}}};
}

// Deep snow: white ground, a trodden track, pines under snow, drifts and a frozen pond.
LocationRecipe Snowfield(const Recipe& castle) {
    // The pond covers x 9 to 17 and z -29 to -23, and the pines and drifts on that side are
    // centred outside it.
    const PropKind pine = SnowPine();
    const PropKind drift = Mound("Drift", "Snow");
    const PropKind rock = Rock("StoneDark");
    return {"Location 4",
            "Location4",
            castle,
            {"#dbe4ee", "#eef4ff", 0.9, "#8e97a8", {42, -20, 0}},
            "Snow",
            "SnowTrack",
            {},
            {{Spread("Frozen Pond", "Ice", 8, 6), 13, -26},
             {pine, -14, -32, 1.2},
             {pine, -16, -20, 1.5},
             {pine, -15, -6, 1.3},
             {pine, -17, 5, 1.6},
             {pine, 17, -14, 1.4},
             {pine, 16, -2, 1.2},
             {pine, 18, 8, 1.5},
             {pine, 19, -36, 1.1},
             {pine, -20, -42, 1.3},
             {pine, -8, 16, 1.7},
             {pine, -3, 20, 1.4},
             {pine, 6, 17, 1.8},
             {pine, 12, 22, 1.5},
             {pine, -16, 18, 1.4},
             {pine, 23, 14, 1.6},
             {drift, -8, -26, 1},
             {drift, 8, -34, 0.8, 30},
             {drift, 9, -20, 0.7, 70},
             {drift, -10, -12, 0.8, 110},
             {rock, -11, -30, 1},
             {rock, -10, -36, 0.8}}};
}

// A desert by a river: sand and dunes, palms and reeds along the water, cacti on the dry side.
LocationRecipe DesertRiver(const Recipe& castle) {
    // The river is 5 wide around x = -20.5 and its bank 1.2 wide around -17.4, so they meet at -18
    // without overlapping. The reeds, at -17.3 to -17.6, stand on the bank, which ends at -16.8.
    // Shifting the river means shifting the bank and reeds with it.
    const PropKind palm = Palm();
    const PropKind cactus = Cactus();
    const PropKind dune = Mound("Dune", "Dune");
    const PropKind reeds = Reeds();
    return {"Location 5",
            "Location5",
            castle,
            {"#8fc5ea", "#fff0c8", 1.15, "#8a7c66", {62, -35, 0}},
            "Sand",
            "SandTrack",
            {{"River", "Water", -20.5, -22, 5, 70}, {"River Bank", "Mud", -17.4, -22, 1.2, 70}},
            {{palm, -13, -30, 1.1},
             {palm, -14, -18, 1.3, 40},
             {palm, -16, -6, 1.2, 80},
             {palm, -16.5, 4, 1.3, 20},
             {palm, -14, -42, 1, 60},
             {reeds, -17.4, -25, 1.2},
             {reeds, -17.6, -12, 1},
             {reeds, -17.3, -36, 1.1},
             {cactus, 14, -30, 1.1},
             {cactus, 16, -16, 1.3, 90},
             {cactus, 8, -24, 0.8, 40},
             {cactus, 17, -4, 1.2, 150},
             {dune, 18, -40, 1.4},
             {dune, 19, 6, 1.6, 30},
             {dune, 9, -38, 0.8, 60},
             {dune, -2, 22, 2.2, 10},
             {dune, 14, 20, 1.8, 120},
             {palm, -16, 16, 1.5, 30},
             {palm, -11, 20, 1.3, 100},
             {Rock("SandstoneDark"), -7, -22, 1},
             {Rock("SandstoneDark"), 5.5, -29, 0.8}}};
}

}  // namespace

std::vector<LocationRecipe> GameLocationRecipes() {
    const std::vector<Recipe> castles = GameCastleRecipes();
    // Guards the fixed indexes below, and also stops an added castle from being left without a
    // location. The order matters, as the first location is tested to hold Castle1.
    if (castles.size() != 5) {
        throw std::logic_error("five locations need five castles");
    }
    return {Meadow(castles[0]), AutumnForest(castles[1]), Highland(castles[2]),
            Snowfield(castles[3]), DesertRiver(castles[4])};
}

std::vector<ContentFile> MakeGameLocations() {
    std::vector<ContentFile> files;
    for (const LocationRecipe& recipe : GameLocationRecipes()) {
        // The path uses the recipe's file, such as Location1, not its name, Location 1, which has
        // a space. Changing any scenery above changes this text, so the committed files must be
        // written again or their test fails.
        files.push_back({"templates/locations/" + recipe.file + ".json",
                         LayOutTemplate(LocationTemplate(recipe))});
    }
    return files;
}

}  // namespace Castles
