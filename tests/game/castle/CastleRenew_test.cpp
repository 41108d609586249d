/*
 * Loads a scene with two locations, besieges the castle of the first, switches to the other
 * location and back, and checks that the castle is as it was at load. The state compared is a list
 * of poses, taken before a siege, after it and after the return. Sieges run from a fixed seed and
 * record the order in which pieces die, so a second siege also shows whether hidden state was left
 * over. The fixture keeps the same object pointers throughout, so renewal has to restore these
 * objects, not replace them.
 */
#include "game/castle/Castle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/RegisterCoreTypes.h"
#include "framework/presentation/RegisterPresentationTypes.h"
#include "framework/presentation/SpecialEffect.h"
#include "framework/units/HealthComponent.h"
#include "framework/units/RegisterUnitsTypes.h"
#include "game/RegisterGameTypes.h"
#include "game/army/RamWeapon.h"
#include "game/castle/CastleDestroyer.h"
#include "game/castle/Door.h"
#include "game/castle/SegmentDestroyer.h"
#include "game/locations/LocationManager.h"
#include "platform/animation/RegisterAnimationTypes.h"
#include "platform/content/Content.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RegisterRenderTypes.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/ContentWorld.h"

namespace {

using Platform::SceneObject;
using Platform::Vec3;
using VORKEngine::HealthComponent;

// A piece's or a plank's state as far as a siege can change it.
struct Pose {
    // Compared by address, so a piece has to return under the very same parent, not one that
    // merely looks alike.
    const Platform::Transform* parent = nullptr;
    Vec3 localPosition;
    Platform::Quat localRotation;
    Vec3 localScale;
    int32_t layer = 0;
    bool kinematic = false;
    bool collider = false;

    // Compares member by member with no tolerance: a position or scale that comes back slightly
    // off counts as changed.
    bool operator==(const Pose&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so it has to
// stay in the namespace of Pose. Rotation and parent are compared but not printed; two poses that
// print alike may still differ in those.
void PrintTo(const Pose& pose, std::ostream* os) {
    *os << "layer " << pose.layer << (pose.kinematic ? " held" : " loose")
        << (pose.collider ? " collider on" : " collider off") << " at " << pose.localPosition.x
        << " " << pose.localPosition.y << " " << pose.localPosition.z << " scale "
        << pose.localScale.x;
}

// A held plank's layer does not count: it touches nothing until it breaks out, which sets it.
Pose PoseOf(const SceneObject& object, bool withLayer) {
    // The object must have a Rigidbody, which is read without a check; a missing collider simply
    // counts as off. The values are given in the order of Pose's fields, so the two must be
    // changed together.
    const Platform::Transform& t = object.GetTransform();
    const auto* collider = object.GetComponent<Platform::Collider>();
    return {t.Parent(),
            t.LocalPosition(),
            t.LocalRotation(),
            t.LocalScale(),
            withLayer ? object.Layer() : 0,
            object.GetComponent<Platform::Rigidbody>()->IsKinematic(),
            collider != nullptr && collider->Enabled()};
}

// The pieces in the order they died.
struct Deaths {
    std::vector<std::string> order;

    // Bound to the OnDead of the five pieces during a siege. It stores names, not pointers, so the
    // orders of two sieges can be compared as plain text.
    void Died(HealthComponent& piece, SceneObject* /*killer*/) {
        order.push_back(piece.GetSceneObject().Name());
    }
};
using DeadHandler = decltype(HealthComponent::OnDead)::Handler;

// Two locations, the first on flat ground with a castle of 100 hit points: a door of three
// planks, five pieces of one hit point that fall as it is hurt (the first thrown clear of the
// castle, the even ones shrinking, the last two a segment that falls at 60 % lost), a fire lit
// at 30 % lost and the broken door's effect. A ram's weapon stands by to strike it.
class CastleRenewTest : public Tests::ContentWorld {
protected:
    // The scene text below names piece3 and piece4 outright for the segment, so there must be at
    // least five pieces.
    static constexpr int kPieces = 5;
    static constexpr int kPlanks = 3;

    void SetUp() override {
        ContentWorld::SetUp();
        // The scene names its components by text, so their types have to be registered before
        // LoadScene reads it.
        Platform::RegisterAnimationTypes();
        Platform::RegisterPhysicsTypes();
        Platform::RegisterRenderTypes();
        VORKEngine::RegisterCoreTypes();
        VORKEngine::RegisterUnitsTypes();
        VORKEngine::RegisterPresentationTypes();
        RegisterGameTypes();
        std::string pieces;
        std::string pieceRefs;
        for (int i = 0; i < kPieces; ++i) {
            const std::string n = std::to_string(i);
            // Piece i stands at x = 2i - 4, which gives -4, -2, 0, 2 and 4. Pieces start kinematic
            // with their collider off, so a siege that frees one changes several parts of its
            // pose. The id is what the references in the castle's text point at.
            pieces += std::string(i == 0 ? "" : ",") + R"({"name": "Piece )" + n +
                      R"(", "id": "piece)" + n + R"(", "position": [)" + std::to_string(2 * i - 4) +
                      R"(, 6, 0], "components": [
              {"type": "VORKEngine.HealthComponent", "fields": {"hpMax": 1, "hp": 1}},
              {"type": "Platform.Rigidbody", "fields": {"isKinematic": true}},
              {"type": "Platform.BoxCollider", "enabled": false},
              {"type": "DestroySystem.RigitbodyParticle", "fields": {"deathAfterLayer": 16,
                "forceVector": [0, 1, -1], "forcePower": {"min": 1, "length": 1},
                "torqueVector": [0.2, 0, 0], "isSetParentToNull": )" +
                      (i == 0 ? "true" : "false") + "}}" +
                      (i % 2 == 0 ? R"(, {"type": "DestroySystem.ScalerParticle", "fields":
                        {"scaleDiaposon": {"min": 0.4, "length": 0.6}}})"
                                  : "") +
                      "]}";
            // References are collected in the same order as the pieces, so index i means the same
            // piece in the destroyer's list and in parts.
            pieceRefs += std::string(i == 0 ? "" : ",") + R"({"ref": "piece)" + n + R"("})";
        }
        std::string planks;
        std::string plankRefs;
        for (int i = 0; i < kPlanks; ++i) {
            const std::string n = std::to_string(i);
            // Each plank sits at the origin of a slot of its own, with the slots at x = -1, 0 and
            // 1. A plank that breaks out therefore changes both its parent and its local position,
            // and either one shows in its pose.
            planks += std::string(i == 0 ? "" : ",") + R"({"name": "Slot )" + n +
                      R"(", "position": [)" + std::to_string(i - 1) + R"(, 0, 0], "children": [
              {"name": "Plank )" +
                      n + R"(", "id": "plank)" + n + R"(", "components": [
                {"type": "Platform.Rigidbody", "fields": {"isKinematic": true}},
                {"type": "Platform.BoxCollider", "fields": {"size": [0.9, 4, 0.3]}}]}]})";
            plankRefs += std::string(i == 0 ? "" : ",") + R"({"ref": "plank)" + n + R"("})";
        }
        // Pieces 3 and 4 are listed twice, in the destroyer's particles and in the segment, so
        // they can die by the random draw or with the tower at 0.6 lost. The fire and the door's
        // effect start inactive, which lets the test see them lit and put out. Location 2 is
        // inactive and has its own castle and spawner, so it can be started in its turn.
        Write("scenes/Sieges", R"({"objects": [
  {"name": "Location 1", "components": [{"type": "Location", "id": "first",
     "fields": {"castle": {"ref": "castle"}, "spawner": {"ref": "spawn1"}}}],
   "children": [
     {"name": "Ground", "position": [0, -0.5, 0], "components": [
       {"type": "Platform.BoxCollider", "fields": {"size": [60, 1, 60]}}]},
     {"name": "Spawn", "position": [0, 0, -15], "components": [
       {"type": "GameRegion2D", "id": "spawn1", "fields": {"size": [4, 4]}}]},
     {"name": "Castle", "position": [0, 0, 10], "components": [
       {"type": "VORKEngine.HealthComponent", "fields": {"hpMax": 100, "hp": 100}},
       {"type": "Castle", "id": "castle", "fields": {"door": {"ref": "door"},
         "dooEfect": {"ref": "doorEffect"}, "localEnterPath": [[0, 0, 10]]}},
       {"type": "CastleDestroyer", "fields": {"particles": [)" +
                                   pieceRefs + R"(],
         "timelineModule": {"fireInfos": [{"key": 0.3, "specialEffect": {"ref": "fire"}}],
           "segments": [{"ref": "segment"}], "keys": [0.6]}}}],
      "children": [
        {"name": "Door", "position": [0, 2, -2], "components": [
          {"type": "Door", "id": "door", "fields": {"deathAfterLayer": 9,
            "details": [)" + plankRefs +
                                   R"(], "explosionPosition": [0, 2, 12],
            "forceVector": [0, 1, -2], "impulseStrengthRange": {"min": 1, "length": 1}}}],
         "children": [)" + planks +
                                   R"(]},
        {"name": "Pieces", "children": [)" +
                                   pieces + R"(]},
        {"name": "Tower", "components": [{"type": "SegmentDestroyer", "id": "segment",
          "fields": {"particles": [{"ref": "piece3"}, {"ref": "piece4"}]}}]},
        {"name": "Fire", "active": false, "components": [
          {"type": "VORKEngine.SpecialEffect", "id": "fire"}]},
        {"name": "Door Effect", "active": false, "components": [
          {"type": "VORKEngine.SpecialEffect", "id": "doorEffect"}]}]}]},
  {"name": "Location 2", "active": false, "position": [100, 0, 0],
   "components": [{"type": "Location", "fields": {"castle": {"ref": "castle2"},
     "spawner": {"ref": "spawn2"}}}],
   "children": [
     {"name": "Spawn", "components": [
       {"type": "GameRegion2D", "id": "spawn2", "fields": {"size": [4, 4]}}]},
     {"name": "Castle 2", "position": [0, 0, 10], "components": [
       {"type": "VORKEngine.HealthComponent", "fields": {"hpMax": 100, "hp": 100}},
       {"type": "Castle", "id": "castle2", "fields": {"localEnterPath": [[100, 0, 10]]}}]}]},
  {"name": "Ram", "components": [{"type": "RamWeapon"}]},
  {"name": "Locations", "components": [
    {"type": "LocationManager", "fields": {"current": {"ref": "first"}}}]}
]})");
        Platform::Content::LoadScene("scenes/Sieges");
        // One frame passes before the objects are looked up, so the poses a test takes first
        // belong to a scene that is already running.
        Frame();
        castleObject = &Get("Castle");
        castle = castleObject->GetComponent<HealthComponent>();
        destroyer = castleObject->GetComponent<CastleDestroyer>();
        door = Get("Door").GetComponent<Door>();
        segment = Get("Tower").GetComponent<SegmentDestroyer>();
        fire = Get("Fire").GetComponent<VORKEngine::SpecialEffect>();
        doorEffect = Get("Door Effect").GetComponent<VORKEngine::SpecialEffect>();
        // Pieces go in before planks, and the code below relies on it: indexes under kPieces are
        // pieces with a HealthComponent, the rest are planks without one.
        for (int i = 0; i < kPieces; ++i) {
            parts.push_back(&Get("Piece " + std::to_string(i)));
        }
        for (int i = 0; i < kPlanks; ++i) {
            parts.push_back(&Get("Plank " + std::to_string(i)));
        }
    }

    std::vector<Pose> Poses() const {
        std::vector<Pose> poses;
        // The layer counts for pieces and is left out for planks.
        for (size_t i = 0; i < parts.size(); ++i) {
            poses.push_back(PoseOf(*parts[i], i < kPieces));
        }
        return poses;
    }

    // Ram blows of 10 a frame down to hp from the same seed, then two seconds for what fell.
    std::vector<std::string> Siege(float hp) {
        // Seeding here, and not once in SetUp, makes every siege start from the same random state.
        Platform::Random::Seed(99);
        Deaths deaths;
        // The handlers point at a local object, so they have to be removed again before this
        // method returns.
        for (int i = 0; i < kPieces; ++i) {
            parts[static_cast<size_t>(i)]->GetComponent<HealthComponent>()->OnDead.Add(
                DeadHandler::Bind<&Deaths::Died>(&deaths));
        }
        // Health falls in tens, so hp should be a multiple of ten to be met exactly: 0 takes ten
        // blows, 30 takes seven, while 35 would end at 30. The frame after each blow gives the
        // delayed fall of a piece its turn before the next blow.
        while (castle->HP() > hp) {
            castle->GiveDamage(&Get("Ram"), 10);
            Frame();
        }
        Frames(120);
        for (int i = 0; i < kPieces; ++i) {
            parts[static_cast<size_t>(i)]->GetComponent<HealthComponent>()->OnDead.Remove(
                DeadHandler::Bind<&Deaths::Died>(&deaths));
        }
        return deaths.order;
    }

    static void PlayElsewhereAndBack() {
        LocationManager& locations = LocationManager::Instance();
        // Taken before the switch, since Current() is expected to give the other location once
        // that one has started.
        Location& first = *locations.Current();
        locations.StartLocation(*Get("Location 2").GetComponent<Location>());
        locations.StartLocation(first);
    }

    SceneObject* castleObject = nullptr;
    HealthComponent* castle = nullptr;
    CastleDestroyer* destroyer = nullptr;
    Door* door = nullptr;
    SegmentDestroyer* segment = nullptr;
    VORKEngine::SpecialEffect* fire = nullptr;
    VORKEngine::SpecialEffect* doorEffect = nullptr;
    // The pieces, then the planks.
    std::vector<SceneObject*> parts;
};

// Brought down or only hurt, the castle stands again as it was made when its location is
// played again: full health, every piece and plank held in its place (the one thrown clear of
// the castle back under it), the segment up, the fire and the door's effect out. Nothing moves
// after, and a second siege from the same seed brings the same pieces down in the same order.
TEST_F(CastleRenewTest, StandsAgainAsItWasMadeWhenItsLocationIsPlayedAgain) {
    // Taken before any damage; every later comparison goes back to this one list.
    const std::vector<Pose> made = Poses();
    const struct {
        const char* name;
        float hp;
    } sieges[] = {{"brought down", 0}, {"hurt", 30}};
    // Both sieges pass the fire's 0.3 and the segment's 0.6, since 30 left is 0.7 lost. They
    // differ in whether the castle dies, so renewal is tested on a dead castle and on a living
    // one.
    for (const auto& siege : sieges) {
        SCOPED_TRACE(siege.name);
        const std::vector<std::string> first = Siege(siege.hp);
        // Without a death in the siege, comparing the two orders later would prove nothing.
        ASSERT_FALSE(first.empty());
        // Makes sure the siege really moved something, so that the equality after the return means
        // a restoration.
        EXPECT_NE(Poses(), made);
        EXPECT_GT(door->SteckIndex(), 0);
        EXPECT_TRUE(fire->GetSceneObject().ActiveSelf());

        PlayElsewhereAndBack();
        Frames(2);
        EXPECT_EQ(castle->HP(), castle->hpMax);
        EXPECT_EQ(door->SteckIndex(), 0);
        EXPECT_FALSE(segment->IsDestroyed());
        EXPECT_EQ(destroyer->AliveParticlesCount(), kPieces);
        EXPECT_EQ(destroyer->AverageParticlesHpPercent(), 1.0F);
        EXPECT_FALSE(fire->GetSceneObject().ActiveSelf());
        EXPECT_FALSE(fire->isPermanent);
        EXPECT_FALSE(doorEffect->isPermanent);
        for (int i = 0; i < kPieces; ++i) {
            EXPECT_EQ(parts[static_cast<size_t>(i)]->GetComponent<HealthComponent>()->HP(), 1.0F);
        }
        EXPECT_EQ(Poses(), made);
        // A second more of simulation: a piece put back but left loose, or still carrying speed,
        // would drift from its pose by now.
        Frames(60);
        EXPECT_EQ(Poses(), made);

        // The poses can't show everything, such as a piece left out of the draw or a segment that
        // no longer falls; a changed order of deaths would.
        EXPECT_EQ(Siege(siege.hp), first);
        // Leaves the castle whole for the next round, which again expects to start from full
        // health.
        PlayElsewhereAndBack();
    }
}

// A castle nobody has hurt is left alone at a start: its health is not even set again.
TEST_F(CastleRenewTest, AWholeCastleIsLeftAsItIs) {
    int changes = 0;
    // Counts the castle's change events. It holds a reference to the local counter, so its handler
    // is removed before the test ends and the castle outlives it.
    struct Counter {
        int& changes;
        void Changed(HealthComponent& /*health*/) { ++changes; }
    } counter{changes};
    castle->OnChanged.Add(
        decltype(HealthComponent::OnChanged)::Handler::Bind<&Counter::Changed>(&counter));
    PlayElsewhereAndBack();
    castle->OnChanged.Remove(
        decltype(HealthComponent::OnChanged)::Handler::Bind<&Counter::Changed>(&counter));
    EXPECT_EQ(changes, 0);
}

}  // namespace
