#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/presentation/AnimationEventTranslator.h"
#include "framework/presentation/Skin.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/Content.h"
#include "platform/content/DataAsset.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"

namespace SkinTests {

using Platform::SceneObject;
using Platform::Transform;
using VORKEngine::Skin;

inline void ExpectNear(Platform::Vec3 actual, Platform::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5F);
    EXPECT_NEAR(actual.y, expected.y, 1e-5F);
    EXPECT_NEAR(actual.z, expected.z, 1e-5F);
}

// q and -q are the same rotation.
inline void ExpectSameRotation(Platform::Quat actual, Platform::Quat expected) {
    EXPECT_NEAR(std::abs(Platform::Quat::Dot(actual, expected)), 1.0F, 1e-5F);
}

struct ClipSpec {
    std::string name;
    float length;
};

// A fresh world whose skins are built in code: a model object with an animator playing a
// controller of named clips (each state reached from any state by the trigger of its name), an
// event relay, and attach points that are children of the model.
class SkinWorld : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Platform::Content::Reset();
    }
    void TearDown() override {
        WorldTest::TearDown();
        Platform::Content::Reset();
    }

    static Platform::AnimatorController& Controller(const std::vector<ClipSpec>& clips) {
        auto& controller = Platform::DataAsset::CreateInstance<Platform::AnimatorController>();
        Platform::AnimatorLayer layer;
        layer.name = "Base";
        for (const ClipSpec& spec : clips) {
            auto& clip = Platform::DataAsset::CreateInstance<Platform::AnimationClip>();
            clip.Name(spec.name);
            clip.length = spec.length;
            clip.loop = true;
            layer.states.push_back({spec.name, &clip});
            layer.transitions.push_back({"", spec.name, spec.name});
        }
        controller.layers.push_back(layer);
        return controller;
    }

    static Platform::AnimatorController& DefaultController() {
        return Controller({{"Idle", 1.0F}, {"Move", 0.8F}, {"Attack", 0.5F}});
    }

    // Built inactive and then placed under parent (a root when null), so that its creation
    // sees the finished model. Without a controller it has no animator.
    static Skin& MakeSkin(const std::string& name, Platform::AnimatorController* controller,
                          const std::vector<std::string>& points = {"origin"},
                          Transform* parent = nullptr) {
        SceneObject& model = SceneObject::Create(name);
        model.SetActive(false);
        auto& relay = model.AddComponent<VORKEngine::AnimationEventTranslator>();
        Skin& skin = model.AddComponent<Skin>();
        skin.animationEventTranslator = relay;
        if (controller != nullptr) {
            auto& animator = model.AddComponent<Platform::Animator>();
            animator.Controller(controller);
            skin.animator = animator;
        }
        for (const std::string& point : points) {
            SceneObject& child = SceneObject::Create(point + " point");
            child.GetTransform().SetParent(&model.GetTransform(), false);
            child.GetTransform().LocalPosition({0, 1, 0});
            skin.attachPoints.Add(point, child.GetTransform());
        }
        if (parent != nullptr) {
            model.GetTransform().SetParent(parent, false);
        }
        model.SetActive(true);
        return skin;
    }

    static Platform::Animator& AnimatorOf(const Skin& skin) { return *skin.animator.Get(); }
};

}  // namespace SkinTests
