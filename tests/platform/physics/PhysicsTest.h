/*
 * Gives the physics tests a shared fixture that fixes the step length and builds scene objects
 * with colliders and bodies. The static builders all go through Place, which names, positions and
 * layers an object before a component is added. StaticBox stops at a collider, while the Dynamic
 * ones add a Rigidbody after it and return that body. The objects belong to the scene, so tests
 * hold plain references that end with the world.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"

namespace PhysicsTests {

using Platform::BoxCollider;
using Platform::Collider;
using Platform::Physics;
using Platform::Quat;
using Platform::Rigidbody;
using Platform::SceneObject;
using Platform::SphereCollider;
using Platform::Vec3;

// A fresh world per test, with one physics step per frame so tests can count steps by frames.
// The platform's reset puts the run's physics settings back to their defaults afterwards.
class PhysicsTest : public Tests::WorldTest {
protected:
    // With this step a speed of 6 moves a body 0.1 per frame, and 60 frames make one second.
    static constexpr float kStep = 1.0F / 60.0F;

    // The base prepares the world first and the step length is set on top of it. A test that
    // resets the run midway has to set kStep again itself.
    void SetUp() override {
        WorldTest::SetUp();
        Platform::Time::FixedDeltaTime(kStep);
    }

    static SceneObject& Place(const std::string& name, Vec3 position, int32_t layer = 0) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().Position(position);
        object.Layer(layer);
        return object;
    }

    // Without a Rigidbody the collider is static: it holds its place and reports no attached body.
    // The size is the full edge length, not half of it.
    static BoxCollider& StaticBox(const std::string& name, Vec3 position, Vec3 size,
                                  int32_t layer = 0) {
        auto& box = Place(name, position, layer).AddComponent<BoxCollider>();
        box.Size(size);
        return box;
    }

    // A 20 by 20 floor whose top is at y = 0.
    static BoxCollider& Floor(int32_t layer = 0) {
        return StaticBox("Floor", {0.0F, -0.5F, 0.0F}, {20.0F, 1.0F, 20.0F}, layer);
    }

    static Rigidbody& DynamicBox(const std::string& name, Vec3 position, Vec3 size = Vec3::One(),
                                 int32_t layer = 0) {
        SceneObject& object = Place(name, position, layer);
        object.AddComponent<BoxCollider>().Size(size);
        return object.AddComponent<Rigidbody>();
    }

    static Rigidbody& DynamicSphere(const std::string& name, Vec3 position, float radius) {
        SceneObject& object = Place(name, position);
        object.AddComponent<SphereCollider>().Radius(radius);
        return object.AddComponent<Rigidbody>();
    }
};

}  // namespace PhysicsTests
