/*
 * Lays out the castle recipes and checks the resulting boxes as plain geometry, without drawing or
 * simulating anything. Plinths, pieces and planks are gathered into one list of solids, which is
 * tested pair by pair for overlap and then searched for something under each piece. Other tests
 * hold the committed files to the recipes, the hit points to a rising order, and the cutting of a
 * course to worked examples.
 */
#include "tools/castles/GameCastles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/tools/castles/CommittedFiles.h"
#include "tools/castles/Masonry.h"
#include "tools/castles/Plan.h"

namespace {

using Castles::Box;
using Castles::Plan;

TEST(GameCastles, TheContentFolderHoldsWhatTheRecipesWrite) {
    const std::vector<Castles::ContentFile> files = Castles::MakeGameCastles();
    // The count comes first because ExpectCommitted only walks the list it is given, so an empty
    // list would pass it.
    ASSERT_EQ(files.size(), 5U);
    CastleTests::ExpectCommitted(files);
}

// Whether the two boxes share more than a face or an edge.
bool Overlap(const Box& a, const Box& b) {
    // Boxes are apart on an axis when their centres are at least half the summed sizes away. Sizes
    // 2 and 4 with centres 3 apart just touch, and the 1e-6 keeps rounding from turning that
    // contact into an overlap.
    const auto apart = [](double ca, double sa, double cb, double sb) {
        return std::abs(ca - cb) >= (sa + sb) / 2 - 1e-6;
    };
    return !apart(a.center.x, a.size.x, b.center.x, b.size.x) &&
           !apart(a.center.y, a.size.y, b.center.y, b.size.y) &&
           !apart(a.center.z, a.size.z, b.center.z, b.size.z);
}

// Compares x and z only, so the caller has to check the heights. Boxes that merely share an edge
// seen from above do not count, as neither could carry the other.
bool Footprints(const Box& a, const Box& b) {
    return std::abs(a.center.x - b.center.x) < (a.size.x + b.size.x) / 2 &&
           std::abs(a.center.z - b.center.z) < (a.size.z + b.size.z) / 2;
}

// Nothing of a castle stands inside anything else (no faces fighting to be drawn) or in the
// air: every piece rests on the plinth or on a piece below, within the joint between courses.
TEST(GameCastles, PiecesNeitherOverlapNorFloat) {
    for (const Castles::Recipe& recipe : Castles::GameCastleRecipes()) {
        const Plan plan = Castles::LayOut(recipe);
        std::vector<Box> solids = plan.plinths;
        for (const auto& piece : plan.pieces) {
            solids.push_back(piece.box);
        }
        for (const auto& plank : plan.planks) {
            solids.push_back(plank.box);
        }
        for (size_t i = 0; i < solids.size(); ++i) {
            for (size_t j = i + 1; j < solids.size(); ++j) {
                EXPECT_FALSE(Overlap(solids[i], solids[j]))
                    << recipe.name << ": " << i << " and " << j;
            }
        }
        for (const auto& piece : plan.pieces) {
            const bool held = std::any_of(solids.begin(), solids.end(), [&](const Box& below) {
                // A gap near zero is direct contact, and anything under 0.06 is the joint between
                // courses. A box higher up gives a negative gap and cannot count as support.
                const double gap = piece.box.Bottom() - below.Top();
                return &below != &piece.box && gap >= -1e-6 && gap < 0.06 &&
                       Footprints(piece.box, below);
            });
            EXPECT_TRUE(held) << recipe.name << ": " << piece.group << " at " << piece.box.center.x
                              << ", " << piece.box.center.y << ", " << piece.box.center.z;
        }
    }
}

TEST(GameCastles, LaterCastlesAreStronger) {
    const std::vector<Castles::Recipe> recipes = Castles::GameCastleRecipes();
    for (size_t i = 1; i < recipes.size(); ++i) {
        EXPECT_GT(recipes[i].hpMax, recipes[i - 1].hpMax) << recipes[i].name;
    }
}

TEST(Masonry, CoursesAreCutIntoStonesWithNoSlivers) {
    const struct {
        Castles::Span span;
        double offset;
        std::vector<double> cuts;
    } cases[] = {
        {{0, 6}, 2, {0, 2, 4, 6}},
        {{0, 6}, 1, {0, 1, 3, 5, 6}},
        // A last stone of 0.5 joins the one before it.
        {{0, 6.5}, 2, {0, 2, 4, 6.5}},
        // So does a first one.
        {{0, 4}, 0.4, {0, 2.4, 4}},
    };
    for (const auto& c : cases) {
        // The span's start followed by each stone's end gives the cuts. With stones of 2 and
        // offset 0.4, the cuts would be 0, 0.4, 2.4 and 4; the 0.4 sliver merges into its
        // neighbour, leaving 0, 2.4 and 4.
        std::vector<double> cuts{c.span.from};
        for (const auto& stone : Castles::CutCourse(c.span, 2, c.offset)) {
            cuts.push_back(stone.to);
        }
        EXPECT_EQ(cuts, c.cuts) << c.span.to << " " << c.offset;
    }
}

}  // namespace
