/*
 * Reads the generated location templates back as JSON and checks where things stand in them. Child
 * finds a named object under the root and Position takes its coordinates, so the tests depend on
 * object names and not on their order. The first location is pinned to exact places, while all the
 * recipes are held to rules relative to their own castle's size. Props are checked from the recipe
 * itself, against the road, castle and regions.
 */
#include "tools/castles/GameLocations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/tools/castles/CommittedFiles.h"
#include "tools/castles/LocationTemplate.h"
#include "tools/castles/Plan.h"

namespace {

using Json = nlohmann::ordered_json;

// Returns a reference into object, so the caller must keep the parsed root alive while using it.
// Objects without a name are passed over, the first match wins, and a missing name throws, which
// fails the test with that name in the message. The object must have a children array, as const
// operator[] does not check for the key.
const Json& Child(const Json& object, const std::string& name) {
    for (const Json& child : object["children"]) {
        if (child.value("name", "") == name) {
            return child;
        }
    }
    throw std::runtime_error("no child " + name);
}

// Whole numbers and fractions in the JSON both convert to double here, so 0 and 0.0 read the same.
Castles::Vec Position(const Json& object) {
    const Json& p = object["position"];
    return {p[0].get<double>(), p[1].get<double>(), p[2].get<double>()};
}

TEST(GameLocations, TheContentFolderHoldsWhatTheRecipesWrite) {
    const std::vector<Castles::ContentFile> files = Castles::MakeGameLocations();
    ASSERT_EQ(files.size(), 5U);
    CastleTests::ExpectCommitted(files);
}

// The first location's places as they were made by hand and played: its castle, the regions,
// the entry and the king where the army and the win scene were tuned for them.
TEST(GameLocations, TheFirstLocationKeepsItsProvenPlaces) {
    // The object is copied into root, which keeps the references from Child valid for the rest of
    // the test.
    const Json root = Castles::LocationTemplate(Castles::GameLocationRecipes()[0])["object"];
    EXPECT_EQ(root["name"], "Location 1");
    EXPECT_EQ(Child(root, "Castle")["template"], "templates/castles/Castle1");
    const struct {
        const char* name;
        Castles::Vec position;
    } places[] = {{"Spawn Region", {0, 0, -34}},
                  {"Win Region", {6, 0, -11}},
                  {"Castle Entry", {0, 1, -3}},
                  {"King", {0, 7.15, 1.2}}};
    for (const auto& place : places) {
        const Castles::Vec at = Position(Child(root, place.name));
        EXPECT_NEAR(at.x, place.position.x, 1e-9) << place.name;
        EXPECT_NEAR(at.y, place.position.y, 1e-9) << place.name;
        EXPECT_NEAR(at.z, place.position.z, 1e-9) << place.name;
    }
    EXPECT_EQ(Child(root, "Spawn Region")["components"][0]["fields"]["size"], Json::array({10, 6}));
    EXPECT_EQ(Child(root, "Win Region")["components"][0]["fields"]["size"], Json::array({5, 4}));
    EXPECT_EQ(Child(root, "Castle Entry")["components"][0]["fields"]["size"],
              Json::array({3, 2, 2}));
}

// In every location the army gathers straight before the door, celebrates beside it, enters
// past it, and the king stands on the keep; nothing of the scenery stands on the road, in the
// castle or in a region.
TEST(GameLocations, EveryLocationIsLaidOutAroundItsCastle) {
    for (const Castles::LocationRecipe& recipe : Castles::GameLocationRecipes()) {
        const Castles::Recipe& castle = recipe.castle;
        const Json root = Castles::LocationTemplate(recipe)["object"];
        // The door faces -z, so the front is at minus half the depth. For the first castle, 13
        // deep, that is -6.5: the spawn at -34 is beyond -26.5, and the win region at -11, 4 deep,
        // spans -13 to -9, inside the allowed -14.5 to -6.5.
        const double front = -castle.depth / 2;
        const double door = castle.doorWidth / 2;
        const Castles::Vec spawn = Position(Child(root, "Spawn Region"));
        EXPECT_EQ(spawn.x, 0) << recipe.name;
        EXPECT_LT(spawn.z, front - 20) << recipe.name;
        const Castles::Vec win = Position(Child(root, "Win Region"));
        EXPECT_GT(win.x - 2.5, door) << recipe.name;
        EXPECT_LT(win.z + 2, front) << recipe.name;
        EXPECT_GT(win.z - 2, front - 8) << recipe.name;
        const Castles::Vec entry = Position(Child(root, "Castle Entry"));
        // The entry box is 2 deep, so 1 is taken off each way: it must lie wholly behind the front
        // wall and before the keep. In the first castle -3 - 1 = -4, past the wall's inner face at
        // -5.3.
        EXPECT_GT(entry.z - 1, front + castle.wallThickness) << recipe.name;
        EXPECT_LT(entry.z + 1, castle.keep.z - castle.keep.depth / 2) << recipe.name;
        const Castles::Vec king = Position(Child(root, "King"));
        EXPECT_NEAR(king.y, Castles::kPlinthHeight + castle.keep.height, 0.1) << recipe.name;
        EXPECT_LT(std::abs(king.z - castle.keep.z), castle.keep.depth / 2) << recipe.name;

        const Json& road = Child(root, "Road");
        const double roadHalf = road["scale"][0].get<double>() / 2;
        const double roadEnd = Position(road).z + road["scale"][2].get<double>() / 2;
        for (const Castles::Prop& prop : recipe.props) {
            const std::string what = recipe.name + ": " + prop.kind.name + " at " +
                                     std::to_string(prop.x) + ", " + std::to_string(prop.z);
            // Reach stands for a prop's half width and grows with its size: a tree of size 1.2
            // must keep 1.8 clear. The road test has no lower limit on z, so a prop counts as on
            // the road anywhere before its castle end.
            const double reach = 1.5 * prop.size;
            EXPECT_FALSE(std::abs(prop.x) < roadHalf + reach && prop.z < roadEnd + reach) << what;
            const bool inCastle = std::abs(prop.x) < castle.width / 2 + reach &&
                                  std::abs(prop.z) < castle.depth / 2 + reach;
            EXPECT_FALSE(inCastle) << what;
            // Half sizes 5 and 3 fit the 10 by 6 spawn region. The same box serves for the win
            // region, which is 5 by 4 in the first location, and so leaves extra room there.
            for (const Castles::Vec& region : {spawn, win}) {
                EXPECT_FALSE(std::abs(prop.x - region.x) < 5 + reach &&
                             std::abs(prop.z - region.z) < 3 + reach)
                    << what;
            }
        }
    }
}

}  // namespace
