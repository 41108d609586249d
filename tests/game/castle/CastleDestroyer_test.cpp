/*
 * Damages a castle step by step and checks what falls off it. Two paths are covered: timeline
 * segments and fires react inside the damage call itself, by the share of health lost, while loose
 * pieces wait for the end of the frame and are drawn at random. A test calls Build, then wires
 * segments or fires, then Activate, then DamageTo, with Frame where the delayed piece matters.
 * Piece and AddSegments read the list held by the destroyer, so they work only after Build.
 */
#include "game/castle/CastleDestroyer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/presentation/SpecialEffect.h"
#include "framework/units/HealthComponent.h"
#include "game/castle/SegmentDestroyer.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

namespace {

using Platform::SceneObject;
using VORKEngine::HealthComponent;

// A castle of 100 hit points with pieces of one hit point each; what the destroyer hears is
// wired before the castle comes to life, as a load would.
class CastleDestroyerTest : public Tests::WorldTest {
protected:
    // Builds the castle switched off, so that the destroyer gets its pieces, and a test can add
    // segments or fires, before Activate brings it to life. With pieces at 0 the destroyer gets an
    // empty list. Calling it again makes a new castle and points the fixture at that one; the
    // earlier objects stay in the world.
    void Build(int pieces) {
        SceneObject& castleObject = SceneObject::Create("Castle");
        castleObject.SetActive(false);
        castle = &castleObject.AddComponent<HealthComponent>();
        castle->hpMax = 100;
        castle->ResetHp();
        destroyer = &castleObject.AddComponent<CastleDestroyer>();
        CastleDestroyer::Particles list;
        for (int i = 0; i < pieces; ++i) {
            auto& piece = SceneObject::Create("Piece").AddComponent<HealthComponent>();
            piece.hpMax = 1;
            piece.ResetHp();
            list.emplace_back(&piece);
        }
        destroyer->SetParticles(list);
    }
    void Activate() { castle->GetSceneObject().SetActive(true); }

    HealthComponent& Piece(size_t index) const { return *destroyer->GetParticles()[index]; }
    std::vector<bool> Dead() const {
        std::vector<bool> dead;
        for (const auto& piece : destroyer->GetParticles()) {
            dead.push_back(piece->IsDead());
        }
        return dead;
    }
    // One piece per segment, segment i falling at keys[i].
    void AddSegments(const std::vector<float>& keys) {
        // Segments and keys are matched by index, so both lists must end up the same length. The
        // pieces are indexed too: Build must have made at least as many pieces as there are keys.
        for (size_t i = 0; i < keys.size(); ++i) {
            auto& segment = SceneObject::Create("Segment").AddComponent<SegmentDestroyer>();
            segment.particles.emplace_back(destroyer->GetParticles()[i]);
            destroyer->timelineModule.segments.emplace_back(&segment);
        }
        destroyer->timelineModule.keys = keys;
    }
    // GiveDamage takes an amount, so the target is turned into a difference: from 70 down to 20 it
    // deals 50. The target must not lie above the current health, or the damage would be negative.
    void DamageTo(float hp) { castle->GiveDamage(nullptr, castle->HP() - hp); }

    HealthComponent* castle = nullptr;
    CastleDestroyer* destroyer = nullptr;
};

TEST_F(CastleDestroyerTest, SegmentsFallByTheLargestShareOfHealthLost) {
    Build(3);
    AddSegments({0.25F, 0.5F, 0.75F});
    Activate();
    const struct {
        float hp;
        std::vector<bool> fallen;
    } steps[] = {
        {70, {true, false, false}},  // 0.3 lost
        {20, {true, true, true}},    // 0.8 lost: two segments on one hit
        {90, {true, true, true}},    // healing brings nothing back
    };
    for (const auto& step : steps) {
        // Going up needs SetHp, since DamageTo can only lower health. At 90 the share lost is back
        // to 0.1, below the three keys, yet the fallen segments must stay fallen.
        if (step.hp > castle->HP()) {
            castle->SetHp(step.hp);
        } else {
            DamageTo(step.hp);
        }
        // No frame is run between the hit and these checks: segments and their pieces must already
        // be down when the damage call returns.
        std::vector<bool> fallen;
        for (const auto& segment : destroyer->timelineModule.segments) {
            fallen.push_back(segment->IsDestroyed());
        }
        EXPECT_EQ(fallen, step.fallen) << step.hp;
        EXPECT_EQ(Dead(), step.fallen) << step.hp;
    }
    EXPECT_EQ(destroyer->AliveParticlesCount(), 0);
    // The segment is the killer.
    EXPECT_EQ(Piece(0).HP(), 0.0F);
}

TEST_F(CastleDestroyerTest, FiresStartAtHalfAndAtNinetyPercentLost) {
    // No pieces, so the fires are the only thing the damage can set off.
    Build(0);
    std::vector<VORKEngine::SpecialEffect*> fires;
    for (const float key : {0.5F, 0.9F}) {
        SceneObject& fire = SceneObject::Create("Fire");
        fire.SetActive(false);
        fires.push_back(&fire.AddComponent<VORKEngine::SpecialEffect>());
        destroyer->timelineModule.fireInfos.push_back({key, fires.back()});
    }
    Activate();
    const struct {
        float hp;
        bool first;
        bool second;
    } steps[] = {{60, false, false}, {50, true, false}, {11, true, false}, {10, true, true}};
    // A key is reached when the lost share equals it: 50 left is 0.5 lost and lights the first
    // fire, 11 left is 0.89 and leaves the second out, 10 left is 0.9 and lights it.
    for (const auto& step : steps) {
        DamageTo(step.hp);
        EXPECT_EQ(fires[0]->GetSceneObject().ActiveSelf(), step.first) << step.hp;
        EXPECT_EQ(fires[1]->GetSceneObject().ActiveSelf(), step.second) << step.hp;
    }
    EXPECT_TRUE(fires[0]->isPermanent);
}

TEST_F(CastleDestroyerTest, OnePieceFallsAfterTheFrameWhenTheCastleLooksBetterThanItIs) {
    Build(4);
    Activate();
    const struct {
        float hp;
        int alive;
        float average;
    } steps[] = {
        {90, 3, 0.75F},  // 0.9 < 1
        {80, 3, 0.75F},  // 0.8 is not below 0.75
    };
    // The castle's health share is compared with the average of the pieces. At 90 the share 0.9 is
    // below 1, so one of four falls and the average becomes 3 / 4 = 0.75; at 80 the share 0.8 is
    // above that and nothing falls.
    for (const auto& step : steps) {
        const int before = destroyer->AliveParticlesCount();
        DamageTo(step.hp);
        // Nothing falls until the frame's updates are over.
        EXPECT_EQ(destroyer->AliveParticlesCount(), before) << step.hp;
        Frame();
        EXPECT_EQ(destroyer->AliveParticlesCount(), step.alive) << step.hp;
        EXPECT_FLOAT_EQ(destroyer->AverageParticlesHpPercent(), step.average) << step.hp;
    }
}

TEST_F(CastleDestroyerTest, HitsOfOneFrameBringDownOnePiece) {
    Build(4);
    Activate();
    // Each of the three hits leaves the castle below the pieces' average of 1, yet together they
    // ask for a single fall.
    DamageTo(90);
    DamageTo(60);
    DamageTo(30);
    Frame();
    EXPECT_EQ(destroyer->AliveParticlesCount(), 3);
    // The castle's 0.3 is still below the average of 0.75, but no new hit came: a fall is asked
    // for by damage, not by each frame that finds the gap.
    Frame();
    EXPECT_EQ(destroyer->AliveParticlesCount(), 3);
}

// The draw is over every piece, the dead too: one that lands on a dead piece kills nothing.
TEST_F(CastleDestroyerTest, TheRandomPickCountsDeadPieces) {
    bool missed = false;
    bool hit = false;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        Build(2);
        Activate();
        // Leaves one live piece of two, an average of 0.5, so that the later drop to 0.4 is low
        // enough to ask for a draw.
        Piece(0).Kill(nullptr);
        Frame();
        ASSERT_FLOAT_EQ(destroyer->AverageParticlesHpPercent(), 0.5F);

        // The same seed is set twice: first to learn what the draw will be, then to put the
        // generator back so that the destroyer draws that same number.
        Platform::Random::Seed(seed);
        const int32_t pick = Platform::Random::Range(0, 2);
        Platform::Random::Seed(seed);
        DamageTo(40);
        Frame();
        EXPECT_EQ(Piece(1).IsDead(), pick == 1) << seed;
        EXPECT_EQ(destroyer->AliveParticlesCount(), pick == 1 ? 0 : 1) << seed;
        (pick == 1 ? hit : missed) = true;
    }
    // Guards the test itself: the eight seeds must have given both outcomes, or one half of the
    // rule went unchecked.
    EXPECT_TRUE(missed && hit);
}

TEST_F(CastleDestroyerTest, ACastleWithoutPiecesNeverDrawsOne) {
    Build(0);
    Activate();
    Platform::Random::Seed(7);
    // With no pieces the average counts as 1, so even 90 left is below it; the empty list is what
    // must stop the draw.
    for (const float hp : {90.0F, 50.0F, 0.0F}) {
        DamageTo(hp);
        Frame();
    }
    EXPECT_TRUE(castle->IsDead());
    EXPECT_EQ(destroyer->AliveParticlesCount(), 0);
    EXPECT_FLOAT_EQ(destroyer->AverageParticlesHpPercent(), 1.0F);
    // Shows that no number was used up: the next value must equal the first one after seeding with
    // 7 again.
    const uint32_t next = Platform::Random::NextUInt();
    Platform::Random::Seed(7);
    EXPECT_EQ(next, Platform::Random::NextUInt());
}

// Pieces handed over after creation are the ones heard, and counted.
TEST_F(CastleDestroyerTest, PiecesSetAfterCreationReplaceTheOldOnes) {
    Build(2);
    Activate();
    // A copy, because SetParticles replaces the destroyer's own list and the old pieces are still
    // needed below.
    const CastleDestroyer::Particles old = destroyer->GetParticles();
    auto& fresh = SceneObject::Create("Fresh").AddComponent<HealthComponent>();
    destroyer->SetParticles({&fresh});
    EXPECT_EQ(destroyer->AliveParticlesCount(), 1);
    old[0]->Kill(nullptr);
    EXPECT_EQ(destroyer->AliveParticlesCount(), 1);
    // The castle's 0.5 is below the fresh piece's 1, and with one piece in the list the draw can
    // land on nothing else.
    DamageTo(50);
    Frame();
    EXPECT_TRUE(fresh.IsDead());
    EXPECT_EQ(destroyer->AliveParticlesCount(), 0);
}

}  // namespace
