/*
 * Checks each castle template in two ways: its authored parts are counted against ranges, and a
 * placed castle is probed with rays and then destroyed by damage. The fixture instantiates the
 * template named by the test parameter and keeps pointers to its main components, which every test
 * reads. The three tests run once per castle, each time on a fresh instance, so the damage done in
 * one cannot reach another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/units/HealthComponent.h"
#include "game/castle/Castle.h"
#include "game/castle/CastleDestroyer.h"
#include "game/castle/Door.h"
#include "platform/content/Content.h"
#include "platform/content/Instantiate.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "tests/app/AuthoredContentTest.h"

namespace {

using Platform::SceneObject;
using VORKEngine::HealthComponent;

// Inclusive bounds, filled by position in the table below: {150, 200, 8, 12, 3, 2, 2} means 150 to
// 200 pieces, 8 to 12 planks, at least 3 segments and exactly 2 fires. Segments have no upper
// bound here because all castles share the limit of 5 written in the test.
struct Ranges {
    int minPieces;
    int maxPieces;
    int minPlanks;
    int maxPlanks;
    size_t minSegments;
    size_t minFires;
    size_t maxFires;
};

struct CastleCase {
    const char* path;
    Ranges ranges;
};

// The first castle is the smallest; every castle has between 150 and 400 pieces, 8 to 14
// planks, 3 to 5 segments and 2 or 3 fires.
const CastleCase kCastles[] = {
    {"templates/castles/Castle1", {150, 200, 8, 12, 3, 2, 2}},
    {"templates/castles/Castle2", {150, 400, 8, 14, 3, 2, 3}},
    {"templates/castles/Castle3", {150, 400, 8, 14, 3, 2, 3}},
    {"templates/castles/Castle4", {150, 400, 8, 14, 3, 2, 3}},
    {"templates/castles/Castle5", {150, 400, 8, 14, 3, 2, 3}},
};

// Each castle placed on its own, as a location places it: at the world's origin.
class CastleTemplatesTest : public AppTests::AuthoredContentTest,
                            public ::testing::WithParamInterface<CastleCase> {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use these
    // pointers and the door without checking them again.
    void SetUp() override {
        AuthoredContentTest::SetUp();
        root = &Platform::Instantiate(Platform::Content::LoadTemplate(GetParam().path));
        castle = root->GetComponent<Castle>();
        destroyer = root->GetComponent<CastleDestroyer>();
        health = root->GetComponent<HealthComponent>();
        ASSERT_NE(castle, nullptr);
        ASSERT_NE(destroyer, nullptr);
        ASSERT_NE(health, nullptr);
        ASSERT_NE(castle->door.Get(), nullptr);
    }

    // Not owned by the fixture: they point into the castle instantiated for the current test.
    SceneObject* root = nullptr;
    Castle* castle = nullptr;
    CastleDestroyer* destroyer = nullptr;
    HealthComponent* health = nullptr;
};

TEST_P(CastleTemplatesTest, PiecesPlanksSegmentsAndFiresAreWithinTheirRanges) {
    const Ranges& ranges = GetParam().ranges;
    const auto pieces = static_cast<int>(destroyer->GetParticles().size());
    EXPECT_GE(pieces, ranges.minPieces);
    EXPECT_LE(pieces, ranges.maxPieces);
    const auto planks = static_cast<int>(castle->door->details.size());
    EXPECT_GE(planks, ranges.minPlanks);
    EXPECT_LE(planks, ranges.maxPlanks);

    const CastleDestroyer::TimelineModule& timeline = destroyer->timelineModule;
    EXPECT_GE(timeline.segments.size(), ranges.minSegments);
    EXPECT_LE(timeline.segments.size(), 5U);
    // Keys and segments are paired by index, so their counts must agree. The loop then demands
    // strictly rising keys, which means two equal neighbours fail as well.
    ASSERT_EQ(timeline.keys.size(), timeline.segments.size());
    for (size_t i = 1; i < timeline.keys.size(); ++i) {
        EXPECT_LT(timeline.keys[i - 1], timeline.keys[i]);
    }
    EXPECT_GE(timeline.keys.back(), 0.95F);
    EXPECT_LE(timeline.keys.back(), 1.0F);
    EXPECT_GE(timeline.fireInfos.size(), ranges.minFires);
    EXPECT_LE(timeline.fireInfos.size(), ranges.maxFires);
    for (const auto& fire : timeline.fireInfos) {
        ASSERT_NE(fire.specialEffect.Get(), nullptr);
        // Fires start switched off; the destruction test expects the same objects to be active
        // once the castle is dead.
        EXPECT_FALSE(fire.specialEffect->GetSceneObject().ActiveSelf());
    }

    // Every piece belongs to exactly one segment, so the last segment leaves nothing standing.
    std::vector<int> segmentsOf(static_cast<size_t>(pieces), 0);
    // Counts for each piece how often the segments list it. A piece left out ends at 0 and one
    // listed twice, even within one segment, ends at 2, so comparing with a vector of ones catches
    // both.
    for (const auto& segment : timeline.segments) {
        ASSERT_NE(segment.Get(), nullptr);
        for (const auto& piece : segment->particles) {
            for (size_t i = 0; i < segmentsOf.size(); ++i) {
                segmentsOf[i] += destroyer->GetParticles()[i] == piece ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(segmentsOf, std::vector<int>(static_cast<size_t>(pieces), 1));

    EXPECT_GE(castle->GetLocalEnterPath().size(), 3U);
    EXPECT_LE(castle->GetLocalEnterPath().size(), 4U);
    EXPECT_NE(castle->dooEfect.Get(), nullptr);
}

// The army finds its target by rays along the ground towards +z: from anywhere across the
// front, and the ram straight at the door.
TEST_P(CastleTemplatesTest, RaysAlongTheGroundFromTheFrontMeetTheCastle) {
    Frame();
    const auto* body = root->GetComponent<Platform::Rigidbody>();
    // Casts 17 rays, one per whole unit from -8 to 8. The step of 1 is exact in float, so the last
    // ray at x = 8 is not lost to rounding.
    for (float x = -8.0F; x <= 8.0F; x += 1.0F) {
        Platform::RaycastHit hit;
        ASSERT_TRUE(Platform::Physics::Raycast({x, 0, -30}, {0, 0, 1}, hit)) << x;
        // The hit has to report the castle root's own body, so a collider that belongs to another
        // rigidbody fails here.
        EXPECT_EQ(hit.Rigidbody(), body) << x;
        // The castle stands at the origin, so a point of its local path can be compared directly
        // with a hit in world space. The hit must come before the path's second point, seen from
        // the front.
        EXPECT_LT(hit.Point().z, castle->GetLocalEnterPath()[1].z) << x;
    }
}

TEST_P(CastleTemplatesTest, TheCastlesDeathBringsDownEveryPieceAndReleasesEveryPlank) {
    Frames(2);
    // Establishes the starting state. Without it, pieces that were dead or loose from the
    // beginning would satisfy the checks after the castle's death.
    for (const auto& piece : destroyer->GetParticles()) {
        ASSERT_FALSE(piece->IsDead());
        ASSERT_TRUE(piece->GetComponent<Platform::Rigidbody>()->IsKinematic());
    }
    // A siege of many blows, a frame apart, then the last one.
    const float blow = health->hpMax / 40.0F;
    // Stops while the castle still has some health: with hpMax at 4000 a blow is 100, and after 39
    // undiminished blows the remaining 100 no longer exceeds it. The checks that follow therefore
    // see a castle near its end but not dead.
    while (health->HP() > blow) {
        health->GiveDamage(nullptr, blow);
        Frame();
    }
    // More than half of the pieces must be down before the last blow, so the collapse has to
    // spread over the siege: of 150 pieces at most 74 may be left.
    EXPECT_LT(destroyer->AliveParticlesCount(),
              static_cast<int>(destroyer->GetParticles().size()) / 2);
    health->GiveDamage(nullptr, health->HP());
    // Gives the collapse 30 frames to finish before the final state is read.
    Frames(30);

    EXPECT_EQ(destroyer->AliveParticlesCount(), 0);
    for (const auto& piece : destroyer->GetParticles()) {
        EXPECT_TRUE(piece->IsDead()) << piece->GetSceneObject().Name();
        EXPECT_FALSE(piece->GetComponent<Platform::Rigidbody>()->IsKinematic());
    }
    // A released plank must be moved by physics and also take part in collisions, so both settings
    // are checked.
    for (const auto& plank : castle->door->details) {
        EXPECT_FALSE(plank->IsKinematic()) << plank->GetSceneObject().Name();
        EXPECT_TRUE(plank->DetectCollisions());
    }
    for (const auto& fire : destroyer->timelineModule.fireInfos) {
        EXPECT_TRUE(fire.specialEffect->GetSceneObject().ActiveSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Castles, CastleTemplatesTest, ::testing::ValuesIn(kCastles),
                         [](const ::testing::TestParamInfo<CastleCase>& info) {
                             // The index counts from 0, so adding 1 makes the test's name match
                             // the number in the template's path.
                             return "Castle" + std::to_string(info.index + 1);
                         });

}  // namespace
