/*
 * Checks a two-dimensional quasi-random sequence in which both axes share one seed and one
 * iteration counter but advance by different steps. Expected points are worked out from the seed
 * and compared draw by draw. Scatter places a one- and a two-dimensional sequence on a scene
 * component, so the last test can show that a sequence authored part-way continues from there.
 */
#include "framework/containers/Quasi2DRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "framework/containers/Quasi1DRandom.h"
#include "platform/content/Content.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

namespace QuasiRandomTests {

// A component that keeps its own sequences, authored where they stand.
class Scatter : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Scatter, ::Platform::SceneComponent)

    VORKEngine::Quasi1DRandom line{0};
    // Both members start from an explicit 0, because the default constructor would seed them from
    // the clock. Authored fields then replace the seed and the iteration.
    VORKEngine::Quasi2DRandom square{0};
};

void Scatter::Describe(Platform::TypeBuilder<Scatter>& t) {
    t.Name("QuasiRandomTests.Scatter")
        .Field<&Scatter::line>("line")
        .Field<&Scatter::square>("square");
}

namespace {

using VORKEngine::Quasi2DRandom;

// 1 / 1.324718 is 0.754878, and its square is 0.569840.
TEST(Quasi2DRandomTest, TheStepsAreTheInversePlasticNumberAndItsSquareInFloat) {
    EXPECT_EQ(Quasi2DRandom::G, 1.324718F);
    EXPECT_EQ(Quasi2DRandom::A1, 0.754877627F);
    EXPECT_EQ(Quasi2DRandom::A2, 0.569840252F);
}

// For the second draw from seed 0.5, x is the fraction of 0.5 + 2 * 0.754878 = 2.009755 and y that
// of 0.5 + 2 * 0.569840 = 1.639681.
TEST(Quasi2DRandomTest, BothAxesAddTheirStepToTheOneSeed) {
    struct Case {
        float seed;
        std::vector<Platform::Vec2> points;
    };
    const Case cases[] = {
        {0.0F, {{0.754878F, 0.569840F}, {0.509755F, 0.139681F}, {0.264633F, 0.709521F}}},
        {0.5F, {{0.254878F, 0.069840F}, {0.009755F, 0.639681F}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        Quasi2DRandom random(0);
        random.seed = c.seed;
        for (size_t i = 0; i < c.points.size(); ++i) {
            const Platform::Vec2 point = random.Random2D();
            EXPECT_NEAR(point.x, c.points[i].x, 5e-7) << "draw " << i + 1;
            EXPECT_NEAR(point.y, c.points[i].y, 5e-7) << "draw " << i + 1;
        }
        EXPECT_EQ(random.iteration, static_cast<int32_t>(c.points.size()));
    }
}

TEST(Quasi2DRandomTest, SeedsAreMadeAsForTheLine) {
    EXPECT_FLOAT_EQ(Quasi2DRandom(-1073741824).seed, 0.5F);
    EXPECT_FLOAT_EQ(Quasi2DRandom(std::numeric_limits<float>::max() / 2).seed, 0.5F);
    EXPECT_GT(Quasi2DRandom().seed, 0.068F);
    EXPECT_EQ(&Quasi2DRandom::Global(), &Quasi2DRandom::Global());
}

using QuasiRandomAuthoringTest = Tests::WorldTest;

// The iteration counts draws already made. The line, at 2, gives its third draw next: 0.5 + 3 *
// 0.618034 = 2.354102, so 0.354102. The square, at 1, gives its second, with x the fraction of
// 1.509755.
TEST_F(QuasiRandomAuthoringTest, SequencesAreAuthoredWithTheirSeedAndPosition) {
    Platform::TypeRegistry::Instance().RegisterTypes<Scatter>();
    const Platform::Scene& scene = Platform::Content::LoadSceneFromText(
        R"({"objects": [{"name": "Sky", "components": [{"type": "QuasiRandomTests.Scatter",
            "fields": {"line": {"seed": 0.5, "iteration": 2},
                       "square": {"seed": 0, "iteration": 1}}}]}]})",
        "scenes/Sequences");
    auto* scatter = scene.RootAt(0).GetComponent<Scatter>();
    ASSERT_NE(scatter, nullptr);
    EXPECT_NEAR(scatter->line.Random(), 0.354102F, 5e-7);
    EXPECT_NEAR(scatter->square.Random2D().x, 0.509755F, 5e-7);
}

}  // namespace
}  // namespace QuasiRandomTests
