/*
 * Checks a colour kept as hue, saturation, value and alpha together with a cached RGB form. The
 * first tests cover the conversion each way, and the third checks that writing a component makes
 * the next RGB read recompute the cache. The content tests load and save a component that holds
 * such a colour. Only the RGB form is stored there, so the components have to be derived on load
 * and the cache brought up to date before saving.
 */
#include "framework/presentation/ColorHSV.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/content/Content.h"
#include "platform/content/ContentWriter.h"
#include "platform/math/Rgba.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

namespace {

using Platform::Rgba;
using VORKEngine::ColorHSV;

// Holds a colour as authored content does.
class Tinted : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Tinted, ::Platform::SceneComponent)
    ColorHSV colour;
};

// The type and field names here are the ones the scene text in the load test spells out, so both
// places must change together.
void Tinted::Describe(Platform::TypeBuilder<Tinted>& t) {
    t.Name("Tests.Colours.Tinted").Field<&Tinted::colour>("colour");
}

void ExpectRgba(Rgba actual, Rgba expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5F);
    EXPECT_NEAR(actual.g, expected.g, 1e-5F);
    EXPECT_NEAR(actual.b, expected.b, 1e-5F);
    EXPECT_NEAR(actual.a, expected.a, 1e-5F);
}

TEST(ColorHSVTest, HsvBecomesRgbSectorBySector) {
    struct Case {
        float h, s, v;
        Rgba rgb;
    };
    // Hue × 6 picks the sector, and its fraction f blends: p = v(1 - s), q = v(1 - s·f), t = v(1 -
    // s(1 - f)). Hue 0.1 gives 0.6, so sector 0 and t = 0.8 × (1 - 0.5 × 0.4) = 0.64. Hue -0.1
    // gives -0.6, so f = 0.4 and q = 0.6.
    const Case cases[] = {
        {0, 0, 1, {1, 1, 1, 0}},
        {0, 1, 1, {1, 0, 0, 0}},
        {1.0F / 3, 1, 1, {0, 1, 0, 0}},
        {2.0F / 3, 1, 1, {0, 0, 1, 0}},
        // One colour in each sector, with v 0.8 and s 0.5: p 0.4, q and t by the fraction.
        {0.1F, 0.5F, 0.8F, {0.8F, 0.64F, 0.4F, 0}},
        {0.25F, 0.5F, 0.8F, {0.6F, 0.8F, 0.4F, 0}},
        {0.4F, 0.5F, 0.8F, {0.4F, 0.8F, 0.56F, 0}},
        {0.55F, 0.5F, 0.8F, {0.4F, 0.68F, 0.8F, 0}},
        {0.75F, 0.5F, 0.8F, {0.6F, 0.4F, 0.8F, 0}},
        {0.9F, 0.5F, 0.8F, {0.8F, 0.4F, 0.64F, 0}},
        // A full turn and a little below none still have a sector; two turns have none.
        {1, 1, 1, {1, 0, 0, 0}},
        {-0.1F, 1, 1, {1, 0, 0.6F, 0}},
        {2, 1, 1, {0, 0, 0, 0}},
        {NAN, 1, 1, {0, 0, 0, 0}},
        {1e20F, 1, 1, {0, 0, 0, 0}},
        // Grey before black, and nothing clamped.
        {0.3F, 0, 2, {2, 2, 2, 0}},
        {0.3F, 0.5F, 0, {0, 0, 0, 0}},
        {0, 2, 1, {1, -1, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("h " + std::to_string(c.h) + " s " + std::to_string(c.s) + " v " +
                     std::to_string(c.v));
        const ColorHSV colour(c.h, c.s, c.v);
        ExpectRgba(colour.RGB(), c.rgb);
        // The implicit conversion to Rgba must give the same result as RGB().
        ExpectRgba(colour, c.rgb);
    }
    // Alpha passes through unchanged. The three-argument form used above leaves it at 0.
    ExpectRgba(ColorHSV(0.5F, 1, 1, 0.25F).RGB(), {0, 1, 1, 0.25F});
    ExpectRgba(ColorHSV().RGB(), {0, 0, 0, 0});
}

TEST(ColorHSVTest, RgbBecomesHsvWithTiesGoingToTheLaterComponent) {
    struct Case {
        Rgba rgb;
        float h, s, v;
    };
    // For 0.8, 0.4, 0.64 the spread is 0.4, so saturation is 0.4 / 0.8 = 0.5. Red leads, and the
    // hue is (0.4 - 0.64) / 0.4 / 6 = -0.1, which a full turn raises to 0.9. Greys have no spread
    // and get hue and saturation 0.
    const Case cases[] = {
        {{1, 1, 1, 1}, 0, 0, 1},
        {{1, 0, 0, 1}, 0, 1, 1},
        {{0, 1, 0, 1}, 1.0F / 3, 1, 1},
        {{0, 0, 1, 1}, 2.0F / 3, 1, 1},
        // Red and green tie: red leads.
        {{1, 1, 0, 1}, 1.0F / 6, 1, 1},
        // Green and blue tie: green leads.
        {{0, 1, 1, 1}, 0.5F, 1, 1},
        // Below zero, raised by a turn.
        {{1, 0, 1, 1}, 5.0F / 6, 1, 1},
        {{0.8F, 0.4F, 0.64F, 1}, 0.9F, 0.5F, 0.8F},
        {{0, 0, 0, 1}, 0, 0, 0},
        {{0.5F, 0.5F, 0.5F, 0.25F}, 0, 0, 0.5F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rgb " + std::to_string(c.rgb.r) + " " + std::to_string(c.rgb.g) + " " +
                     std::to_string(c.rgb.b));
        ColorHSV colour;
        colour.RGB(c.rgb);
        EXPECT_NEAR(colour.H(), c.h, 1e-5F);
        EXPECT_NEAR(colour.S(), c.s, 1e-5F);
        EXPECT_NEAR(colour.V(), c.v, 1e-5F);
        EXPECT_EQ(colour.A(), c.rgb.a);
        // Stored as given, not recomputed.
        EXPECT_EQ(colour.RGB(), c.rgb);
    }
}

TEST(ColorHSVTest, WritingAComponentPutsTheCacheOutOfDate) {
    ColorHSV colour(0, 1, 1, 1);
    ExpectRgba(colour.RGB(), {1, 0, 0, 1});
    // The read above has filled the cache with red, so a write that failed to mark it out of date
    // would return red again.
    colour.H(1.0F / 3);
    ExpectRgba(colour.RGB(), {0, 1, 0, 1});
    colour.S(0);
    ExpectRgba(colour.RGB(), {1, 1, 1, 1});
    // Two writes before one read: a single recomputation has to pick up both.
    colour.V(0.5F);
    colour.A(0.25F);
    ExpectRgba(colour.RGB(), {0.5F, 0.5F, 0.5F, 0.25F});
    // Filling the cache and reading the components back from it must keep value and alpha. The
    // colour is grey by now, so its hue cannot be recovered and is not compared.
    colour.CacheRGB();
    colour.DecacheRGB();
    EXPECT_FLOAT_EQ(colour.V(), 0.5F);
    EXPECT_FLOAT_EQ(colour.A(), 0.25F);
}

class ColorHSVContentTest : public Tests::WorldTest {
protected:
    // Loaded content is shared between tests, so it is reset before and after each one. Asking for
    // the type here makes it known before a scene refers to it by name.
    void SetUp() override {
        WorldTest::SetUp();
        Platform::Content::Reset();
        (void)Platform::TypeOf<Tinted>();
    }
    void TearDown() override {
        Platform::Content::Reset();
        WorldTest::TearDown();
    }

    // Expects the Tinted component on the first root object of the scene text. The returned
    // reference belongs to the loaded scene.
    static Tinted& Load(const std::string& text) {
        Platform::Scene& scene = Platform::Content::LoadSceneFromText(text, "scenes/Tinted");
        return *scene.RootAt(0).GetComponent<Tinted>();
    }
};

TEST_F(ColorHSVContentTest, TheStoredRgbGivesHueSaturationValueAndAlphaOnLoad) {
    // The text holds nothing but the cached RGB, so the hue of 1/3 for pure green can only have
    // been computed on load.
    const Tinted& tinted = Load(R"({"objects": [{"name": "Lamp", "components": [
        {"type": "Tests.Colours.Tinted", "fields": {"colour": {"rgbCache": [0, 1, 0, 0.5]}}}]}]})");
    EXPECT_NEAR(tinted.colour.H(), 1.0F / 3, 1e-6F);
    EXPECT_FLOAT_EQ(tinted.colour.S(), 1);
    EXPECT_FLOAT_EQ(tinted.colour.V(), 1);
    EXPECT_FLOAT_EQ(tinted.colour.A(), 0.5F);
}

// Only the RGB form is stored, so a hue set since the last read must reach it first.
TEST_F(ColorHSVContentTest, AHueSetBeforeSavingSurvivesTheRoundTrip) {
    Tinted& tinted = Platform::SceneObject::Create("Lamp").AddComponent<Tinted>();
    tinted.colour.RGB({1, 0, 0, 1});
    // The cache still holds red at this point. Saved like that, the colour would load with hue 0
    // instead of 2/3.
    tinted.colour.H(2.0F / 3);
    const Platform::Json json = Platform::WriteScene(Platform::SceneManager::ActiveScene());
    const Tinted& loaded = Load(json.dump());
    EXPECT_NEAR(loaded.colour.H(), 2.0F / 3, 1e-6F);
    ExpectRgba(loaded.colour.RGB(), {0, 0, 1, 1});
}

}  // namespace
