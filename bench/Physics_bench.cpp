/*
 * Times physics steps and raycasts. RunSteps takes a scene type with a default constructor, a Step
 * and a kBodies: it builds the scene, steps it until it is warm, then counts allocations while it
 * steps on. Two of these scenes hold the same boxes and capsules, one through the platform's
 * components and one on Bullet directly, so their difference is the cost of the component layer;
 * the third drops and holds pieces in turn. The ray benchmarks each build the same seeded scene
 * and cast its whole list of rays per iteration. Component scenes reset the global run state when
 * made and destroyed, so two must not overlap.
 */
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletMemory.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/ContactIslands.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace {

using Platform::Vec3;

constexpr float kStep = 1.0F / 60.0F;
constexpr int kBoxes = 300;
constexpr int kCapsules = 200;
constexpr int kRays = 10000;
constexpr int kRayColliders = 500;
// Long enough for the boxes to settle and fall asleep.
constexpr int kWarmUpSteps = 400;

// Bullet allocates through its own hooks; the platform's pool behind them takes its blocks from
// operator new, so the allocation counter sees Bullet's allocations too. Set before main, before
// Bullet allocates anything, the plain Bullet world below included.
[[maybe_unused]] const bool kBulletCounted = [] {
    Platform::UseBulletMemory();
    return true;
}();

Vec3 BoxPosition(int i) {
    // Rows of 20, two units apart: box 47 stands at x 14, z 4. At y 0.5 a box of half height 0.5
    // just rests on the floor, whose top is at y 0.
    return {2.0F * static_cast<float>(i % 20), 0.5F, 2.0F * static_cast<float>(i / 20)};
}

// Capsules walk circles of their own, away from the boxes.
Vec3 CapsulePosition(int i, int step) {
    // The angle grows by 0.05 radians a step, so a circle of radius 1 takes about 126 steps, and
    // adding i gives each capsule its own phase. Circle centres are 4 apart, which leaves at least
    // 2 between capsule centres, so capsules of radius 0.5 never touch. The largest x is -23, well
    // short of the boxes, which start at 0.
    const float angle = 0.05F * static_cast<float>(step) + static_cast<float>(i);
    return {-60.0F + 4.0F * static_cast<float>(i % 10) + std::cos(angle), 1.0F,
            4.0F * static_cast<float>(i / 10) + std::sin(angle)};
}

// The step scene with our components.
struct OurStepScene {
    // The floor is left out: 300 boxes and 200 capsules make 500.
    static constexpr int kBodies = kBoxes + kCapsules;
    // Borrowed pointers in creation order: entry i follows the path CapsulePosition gives for i.
    std::vector<Platform::Rigidbody*> capsules;

    OurStepScene() {
        Platform::RunState::Reset();
        auto& floor = Platform::SceneObject::Create("Floor").AddComponent<Platform::BoxCollider>();
        floor.GetTransform().Position({0.0F, -0.5F, 0.0F});
        floor.Size({400.0F, 1.0F, 400.0F});
        for (int i = 0; i < kBoxes; ++i) {
            Platform::SceneObject& box = Platform::SceneObject::Create("Box");
            box.GetTransform().Position(BoxPosition(i));
            box.AddComponent<Platform::BoxCollider>();
            box.AddComponent<Platform::Rigidbody>();
        }
        for (int i = 0; i < kCapsules; ++i) {
            Platform::SceneObject& capsule = Platform::SceneObject::Create("Capsule");
            capsule.GetTransform().Position(CapsulePosition(i, 0));
            capsule.AddComponent<Platform::CapsuleCollider>();
            auto& body = capsule.AddComponent<Platform::Rigidbody>();
            body.IsKinematic(true);
            capsules.push_back(&body);
        }
    }
    ~OurStepScene() { Platform::RunState::Reset(); }

    // The targets depend only on the step number, so callers must pass consecutive numbers; a jump
    // in them would throw the capsules across their circles in one step.
    void Step(int step) {
        for (int i = 0; i < kCapsules; ++i) {
            capsules[static_cast<size_t>(i)]->MovePosition(CapsulePosition(i, step));
        }
        Platform::PhysicsWorld::StepCurrent(kStep);
    }
};

// The same scene built on Bullet directly, set up as our world sets it up (its islands and
// solver passes included).
struct BulletStepScene {
    static constexpr int kBodies = kBoxes + kCapsules;
    btDefaultCollisionConfiguration configuration{[] {
        btDefaultCollisionConstructionInfo info;
        // When one of these pools is full, Bullet falls back to its allocator, which would show in
        // the allocation count.
        info.m_defaultMaxPersistentManifoldPoolSize = 8192;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 8192;
        return info;
    }()};
    // The world keeps pointers to the configuration, dispatcher, broadphase and solver, so they
    // are declared before it and outlive it.
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    Platform::IslandWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape floorShape{btVector3(200.0F, 0.5F, 200.0F)};
    btBoxShape boxShape{btVector3(0.5F, 0.5F, 0.5F)};
    btCapsuleShape capsuleShape{0.5F, 1.0F};
    btCollisionObject floor;
    std::vector<std::unique_ptr<btRigidBody>> boxes;
    std::vector<std::unique_ptr<btRigidBody>> capsules;

    BulletStepScene() {
        // Clears Bullet's default flag for contact breaking distances relative to shape size,
        // leaving its one fixed threshold.
        dispatcher.setDispatcherFlags(0);
        // Only active objects get their bounds refreshed each step, so sleeping boxes cost nothing
        // there.
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_numIterations = Platform::BulletScene::kSolverIterations;
        // This is a Bullet global, not a setting of this world, so it stays set for whatever runs
        // later in the process.
        gDeactivationTime = Platform::BulletScene::kDeactivationTime;
        world.setGravity(btVector3(0.0F, -9.81F, 0.0F));
        floor.setCollisionShape(&floorShape);
        floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0.0F, -0.5F, 0.0F}));
        floor.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // A static object starts out active and would have its bounds refreshed every step;
        // asleep, it is skipped but still collides with active bodies.
        floor.setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&floor);
        btVector3 inertia;
        // All boxes share one shape and mass, so one inertia serves them all: 1/12 * (1 + 1), or
        // 1/6 about each axis. Left at zero, Bullet would not let them turn.
        boxShape.calculateLocalInertia(1.0F, inertia);
        for (int i = 0; i < kBoxes; ++i) {
            auto body = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(1.0F, nullptr, &boxShape, inertia));
            const Vec3 p = BoxPosition(i);
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z}));
            // Bullet scales velocity by (1 - damping) to the power of the time step, so this value
            // gives exp(-0.05 * dt), an angular drag of 0.05 per second.
            body->setDamping(0.0F, 1.0F - std::exp(-0.05F));
            // The swept test starts only when a box moves more than 0.5 in a step, which is 30
            // units a second at kStep. Its sphere of 0.45 fits inside the box, whose half extent
            // is 0.5.
            body->setCcdMotionThreshold(0.5F);
            body->setCcdSweptSphereRadius(0.45F);
            world.addRigidBody(body.get());
            boxes.push_back(std::move(body));
        }
        for (int i = 0; i < kCapsules; ++i) {
            auto body = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(0.0F, nullptr, &capsuleShape));
            // Zero mass makes the body static, so this must replace the flag before the body is
            // added: Bullet puts static bodies to sleep on adding them and leaves them out of its
            // list of moving ones.
            body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            // A capsule that fell asleep would keep stale bounds, as only active objects have
            // theirs refreshed.
            body->setActivationState(DISABLE_DEACTIVATION);
            const Vec3 p = CapsulePosition(i, 0);
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z}));
            world.addRigidBody(body.get());
            capsules.push_back(std::move(body));
        }
    }

    // The bodies and the floor are declared after the world and so destroyed before it. They are
    // taken out first, or the world's own destructor would reach into freed objects.
    ~BulletStepScene() {
        for (auto& body : capsules) {
            world.removeRigidBody(body.get());
        }
        for (auto& body : boxes) {
            world.removeRigidBody(body.get());
        }
        world.removeCollisionObject(&floor);
    }

    void Step(int step) {
        for (int i = 0; i < kCapsules; ++i) {
            const Vec3 p = CapsulePosition(i, step);
            capsules[static_cast<size_t>(i)]->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z}));
        }
        // With zero substeps Bullet takes one step of exactly kStep, with no accumulated time or
        // interpolation.
        world.stepSimulation(kStep, 0);
    }
};

template <class Scene>
void RunSteps(benchmark::State& state) {
    // The library may call a benchmark several times while it settles on an iteration count, and
    // each call builds and warms up a new scene.
    Scene scene;
    // Shared by both loops, so the first timed step is number 400 and motion carries on unbroken.
    int step = 0;
    for (; step < kWarmUpSteps; ++step) {
        scene.Step(step);
    }
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        scene.Step(step++);
    }
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()), "allocs_per_step");
    state.counters["bodies"] = Scene::kBodies;
}

// 300 dynamic boxes asleep on a floor and 200 kinematic capsules walking circles.
void BM_StepOurs(benchmark::State& state) {
    RunSteps<OurStepScene>(state);
}
BENCHMARK(BM_StepOurs);

void BM_StepBulletAlone(benchmark::State& state) {
    RunSteps<BulletStepScene>(state);
}
BENCHMARK(BM_StepBulletAlone);

constexpr int kPieces = 60;
// Steps a fallen piece lies before it is held again.
constexpr int kPieceFallSteps = 40;

// Castle pieces as they die and as the castle stands again: a held piece is a kinematic body
// with its collider off; dropped, the collider comes on and the body turns dynamic with a
// push; held again, it goes back where it was made. Each step drops one piece and holds the one
// dropped kPieceFallSteps steps before.
struct PieceScene {
    static constexpr int kBodies = kPieces;
    std::vector<Platform::Rigidbody*> pieces;
    // Total drops so far, which stands in for the step number; the piece is this modulo kPieces.
    int dropped = 0;

    PieceScene() {
        Platform::RunState::Reset();
        auto& floor = Platform::SceneObject::Create("Floor").AddComponent<Platform::BoxCollider>();
        floor.GetTransform().Position({0.0F, -0.5F, 0.0F});
        floor.Size({100.0F, 1.0F, 100.0F});
        for (int i = 0; i < kPieces; ++i) {
            Platform::SceneObject& piece = Platform::SceneObject::Create("Piece");
            piece.GetTransform().Position(Home(i));
            piece.AddComponent<Platform::BoxCollider>().Enabled(false);
            auto& body = piece.AddComponent<Platform::Rigidbody>();
            body.IsKinematic(true);
            pieces.push_back(&body);
        }
    }
    ~PieceScene() { Platform::RunState::Reset(); }

    static Vec3 Home(int i) {
        // Ten columns 1.2 apart and six rows 1.1 apart: piece 37 hangs at x 2.4, y 6.3.
        return {1.2F * static_cast<float>(i % 10) - 6.0F, 3.0F + 1.1F * static_cast<float>(i / 10),
                0.0F};
    }

    // On the call where dropped is 40, piece 40 falls and piece 0 is held; at 60, piece 0 falls
    // again and piece 20 is held. This needs kPieceFallSteps below kPieces, or a piece would be
    // dropped while still down. The 400 warm-up steps drop each piece at least six times.
    void Step(int /*step*/) {
        Drop(dropped % kPieces);
        if (dropped >= kPieceFallSteps) {
            Hold((dropped - kPieceFallSteps) % kPieces);
        }
        ++dropped;
        Platform::PhysicsWorld::StepCurrent(kStep);
    }

    void Drop(int i) {
        Platform::Rigidbody& body = *pieces[static_cast<size_t>(i)];
        body.GetComponent<Platform::BoxCollider>()->Enabled(true);
        body.IsKinematic(false);
        // The push comes after the switch to dynamic, since a kinematic body does not answer to
        // forces. It points up and out of the plane z = 0 in which the pieces hang.
        body.AddForce({0.0F, 1.0F, -3.0F}, Platform::ForceMode::Impulse);
    }

    void Hold(int i) {
        Platform::Rigidbody& body = *pieces[static_cast<size_t>(i)];
        body.IsKinematic(true);
        // Clearing both velocities keeps the last fall's motion out of the next drop, which then
        // starts from rest.
        body.Velocity(Vec3::Zero());
        body.AngularVelocity(Vec3::Zero());
        body.GetTransform().SetPositionAndRotation(Home(i), Platform::Quat::Identity());
        body.GetComponent<Platform::BoxCollider>()->Enabled(false);
    }
};

// Once every piece has fallen and been held again, a piece falling allocates nothing.
void BM_PieceFallsAndIsHeldAgain(benchmark::State& state) {
    RunSteps<PieceScene>(state);
}
BENCHMARK(BM_PieceFallsAndIsHeldAgain);

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

// 500 colliders, a fifth of them on bodies, and 10,000 rays through their area.
struct RayScene {
    std::vector<Ray> rays;

    RayScene() {
        Platform::RunState::Reset();
        // The fixed seed gives both ray benchmarks the same colliders and rays. Adding, removing
        // or reordering a draw changes everything drawn after it, so results from before and after
        // would not compare.
        Platform::Random::Seed(7);
        for (int i = 0; i < kRayColliders; ++i) {
            Platform::SceneObject& object = Platform::SceneObject::Create("Piece");
            object.GetTransform().Position({Platform::Random::Range(-50.0F, 50.0F),
                                            Platform::Random::Range(0.0F, 10.0F),
                                            Platform::Random::Range(-50.0F, 50.0F)});
            object.AddComponent<Platform::BoxCollider>().Size(
                {Platform::Random::Range(0.5F, 3.0F), Platform::Random::Range(0.5F, 3.0F),
                 Platform::Random::Range(0.5F, 3.0F)});
            // Kinematic bodies go on 100 of the 500 colliders; the others have a collider alone.
            if (i % 5 == 0) {
                object.AddComponent<Platform::Rigidbody>().IsKinematic(true);
            }
        }
        for (int i = 0; i < kRays; ++i) {
            // The narrow y range keeps most rays nearly level, so from height 5 they tend to stay
            // among the colliders, centred between 0 and 10. The direction is stored as drawn, not
            // scaled to unit length.
            const Vec3 direction{Platform::Random::Range(-1.0F, 1.0F),
                                 Platform::Random::Range(-0.2F, 0.2F),
                                 Platform::Random::Range(-1.0F, 1.0F)};
            rays.push_back({{Platform::Random::Range(-50.0F, 50.0F), 5.0F,
                             Platform::Random::Range(-50.0F, 50.0F)},
                            direction});
        }
        // Built before the timing.
        Platform::Physics::Raycast(Vec3::Zero(), Vec3::Up());
    }
    ~RayScene() { Platform::RunState::Reset(); }
};

constexpr float kRayLength = 60.0F;

void BM_RaycastClosest(benchmark::State& state) {
    RayScene scene;
    Platform::RaycastHit hit;
    int64_t hits = 0;
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        for (const Ray& ray : scene.rays) {
            hits += Platform::Physics::Raycast(ray.origin, ray.direction, hit, kRayLength) ? 1 : 0;
        }
    }
    // Using the sum keeps the compiler from dropping casts whose results nothing reads.
    benchmark::DoNotOptimize(hits);
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()) * kRays,
                                       "allocs_per_ray");
    // An iteration casts all 10,000 rays, so the rate is taken over rays and inverted: an
    // iteration of 5 ms gives 0.5 microseconds per ray.
    state.counters["time_per_ray"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kRays,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaycastClosest)->Unit(benchmark::kMillisecond);

void BM_RaycastAll(benchmark::State& state) {
    RayScene scene;
    std::vector<Platform::RaycastHit> hits;
    // Reserved before the allocation scope opens and shared by all rays, so making the buffer is
    // not counted.
    hits.reserve(64);
    int64_t total = 0;
    Platform::Bench::AllocationScope allocations;
    for (auto _ : state) {
        for (const Ray& ray : scene.rays) {
            total += Platform::Physics::RaycastAll(ray.origin, ray.direction, kRayLength,
                                                   Platform::Physics::kAllLayers, hits);
        }
    }
    benchmark::DoNotOptimize(total);
    Platform::Bench::ReportAllocations(state, allocations.Count(),
                                       static_cast<double>(state.iterations()) * kRays,
                                       "allocs_per_ray");
    // The average puts the time per ray in context: 15,000 hits in one iteration would be 1.5 per
    // ray.
    state.counters["hits_per_ray"] =
        static_cast<double>(total) / (static_cast<double>(state.iterations()) * kRays);
    state.counters["time_per_ray"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kRays,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaycastAll)->Unit(benchmark::kMillisecond);

}  // namespace
