/*
 * Checks a float span stored as a minimum and a length, with the maximum derived from the two.
 * Evaluate turns a fraction into a value, MathPercent turns it back, and GetRandom draws from the
 * span. Reach carries a span on a scene component to show how it is authored in scene text.
 */
#include "framework/containers/RangedFloat.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/content/Content.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

namespace RangedFloatTests {

using VORKEngine::RangedFloat;

// A component with an authored span, as attack and sound components have.
class Reach : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Reach, ::Platform::SceneComponent)

    RangedFloat range{1, 2};
};

void Reach::Describe(Platform::TypeBuilder<Reach>& t) {
    t.Name("RangedFloatTests.Reach").Field<&Reach::range>("range");
}

namespace {

using RangedFloatTest = Tests::WorldTest;

TEST_F(RangedFloatTest, EvaluateAndMathPercentMapBetweenTheSpanAndFractions) {
    const RangedFloat range(0, 5);
    EXPECT_EQ(range.max(), 5);
    struct Case {
        float prcent;
        float value;
    };
    // Neither direction clamps: the fraction 2 gives 10 and -1 gives -5, and both convert back to
    // the same fraction.
    for (const Case c : {Case{0, 0}, Case{0.5F, 2.5F}, Case{1, 5}, Case{2, 10}, Case{-1, -5}}) {
        EXPECT_FLOAT_EQ(range.Evaluate(c.prcent), c.value) << c.prcent;
        EXPECT_FLOAT_EQ(range.MathPercent(c.value), c.prcent) << c.value;
    }

    // The second argument is a length, so the maximum is -2 + 4 = 2. A quarter of the way is -2 +
    // 0.25 * 4 = -1, and the value 1 lies at (1 + 2) / 4 = 0.75.
    const RangedFloat shifted(-2, 4);
    EXPECT_EQ(shifted.max(), 2);
    EXPECT_FLOAT_EQ(shifted.Evaluate(0.25F), -1);
    EXPECT_FLOAT_EQ(shifted.MathPercent(1), 0.75F);
}

// MathPercent divides by the zero length, so callers must expect a result that is not finite.
// Evaluate and GetRandom still return the minimum.
TEST_F(RangedFloatTest, AnEmptySpanHasNoFractions) {
    const RangedFloat empty(3, 0);
    EXPECT_FALSE(std::isfinite(empty.MathPercent(4)));
    EXPECT_EQ(empty.Evaluate(0.5F), 3);
    EXPECT_EQ(empty.GetRandom(), 3);
}

TEST_F(RangedFloatTest, RandomValuesStayInsideTheSpan) {
    const RangedFloat pitch(0.9F, 0.2F);
    // The two trackers start at opposite ends, so the first draw already pulls both to its value.
    float lowest = pitch.max();
    float highest = pitch.min;
    for (int i = 0; i < 1000; ++i) {
        const float value = pitch.GetRandom();
        ASSERT_GE(value, pitch.min);
        ASSERT_LE(value, pitch.max());
        lowest = std::fmin(lowest, value);
        highest = std::fmax(highest, value);
    }
    // Spread over the span, not stuck at one end.
    EXPECT_LT(lowest, 0.92F);
    EXPECT_GT(highest, 1.08F);
}

TEST_F(RangedFloatTest, ASpanIsAuthoredAsMinimumAndLength) {
    Platform::TypeRegistry::Instance().RegisterTypes<Reach>();
    const Platform::Scene& scene = Platform::Content::LoadSceneFromText(
        R"({"objects": [{"name": "Archer", "components": [
            {"type": "RangedFloatTests.Reach", "fields": {"range": {"min": 4, "length": 6}}}]}]})",
        "scenes/Ranges");
    const auto* reach = scene.RootAt(0).GetComponent<Reach>();
    ASSERT_NE(reach, nullptr);
    // The member defaults are 1 and 2, so 4 and 6 can only have come from the text; the maximum
    // follows as 10.
    EXPECT_EQ(reach->range.min, 4);
    EXPECT_EQ(reach->range.length, 6);
    EXPECT_EQ(reach->range.max(), 10);
}

}  // namespace
}  // namespace RangedFloatTests
