#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/behaviour/AttackTargetOrder.h"
#include "framework/behaviour/MoveOrder.h"
#include "framework/behaviour/OrderMachine.h"
#include "framework/behaviour/StateMachine.h"
#include "framework/containers/RangedFloat.h"
#include "framework/presentation/AnimationEventTranslator.h"
#include "framework/presentation/RamSkin.h"
#include "framework/presentation/Skin.h"
#include "framework/presentation/SkinController.h"
#include "framework/units/AttackComponent.h"
#include "framework/units/MoveComponent.h"
#include "game/army/Ram.h"
#include "game/army/RamWeapon.h"
#include "game/army/Rammer.h"
#include "game/army/TakeRamOrder.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/DataAsset.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"
#include "tests/support/scenarios/Target.h"
#include "tests/support/scenarios/Unit.h"

namespace RamTests {

using Platform::SceneObject;
using Platform::Vec3;
using VORKEngine::OrderSystem::AttackTargetOrder;
using VORKEngine::OrderSystem::MoveOrder;
using VORKEngine::OrderSystem::OrderMachine;
using VORKEngine::StateSystem::StateMachine;
using PointState = AttachModule::PointState;

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct RamSpec {
    std::string name = "Ram";
    Vec3 position{};
    int points = 6;
    float distance = 1.0F;
    float width = 0.8F;
    Vec3 offset{};
    float minLength = 1.0F;
    float moveSpeed = 1.5F;
    float cooldown = 1.0F;
    float strength = 10.0F;
    // Seconds of the ram skin's "Attack" clip, and when in it the blow lands.
    float attackClip = 1.0F;
    float blowAt = 0.5F;
};

// Every clip of a unit skin lasts a second, and so does the carriers' push.
constexpr float kUnitClip = 1.0F;

// Rams and rammers built in code the way the templates build them: each unit with its order and
// state machines, a kinematic sphere body that moves, and a skin whose animator plays a clip per
// animation name (reached from any state by the trigger of that name). The ram's skin carries a
// RamSkin and announces the blow with the "Attack" event of its attack clip; its carrying
// points are children of the ram.
class RamWorld : public Tests::WorldTest {
protected:
    static Platform::AnimationClip& Clip(const std::string& name, float length, bool loop) {
        auto& clip = Platform::DataAsset::CreateInstance<Platform::AnimationClip>();
        clip.Name(name);
        clip.length = length;
        clip.loop = loop;
        return clip;
    }

    static Platform::AnimatorController& Controller(
        const std::vector<Platform::AnimationClip*>& clips) {
        auto& controller = Platform::DataAsset::CreateInstance<Platform::AnimatorController>();
        Platform::AnimatorLayer layer;
        layer.name = "Base";
        for (Platform::AnimationClip* clip : clips) {
            layer.states.push_back({clip->Name(), clip});
            layer.transitions.push_back({"", clip->Name(), clip->Name()});
        }
        controller.layers.push_back(layer);
        return controller;
    }

    // A skin under parent with an animator of the controller and an event relay.
    static VORKEngine::Skin& AddSkin(SceneObject& parent,
                                     Platform::AnimatorController& controller) {
        SceneObject& model = SceneObject::Create(parent.Name() + " skin");
        model.GetTransform().SetParent(&parent.GetTransform(), false);
        auto& relay = model.AddComponent<VORKEngine::AnimationEventTranslator>();
        auto& animator = model.AddComponent<Platform::Animator>();
        animator.Controller(&controller);
        auto& skin = model.AddComponent<VORKEngine::Skin>();
        skin.animationEventTranslator = relay;
        skin.animator = animator;
        auto& skinController = parent.AddComponent<VORKEngine::SkinController>();
        skinController.skin = skin;
        return skin;
    }

    // The least a RamSkin takes: tiers at levels 3 and 6 with nothing to swap, two decorations
    // that are not there.
    static VORKEngine::RamSkin& AddRamSkin(VORKEngine::Skin& skin, float minLength) {
        auto& ramSkin = skin.GetSceneObject().AddComponent<VORKEngine::RamSkin>();
        ramSkin.changePoint = {3, 6};
        ramSkin.chestMaterials.resize(3);
        ramSkin.headMaterials.resize(3);
        ramSkin.detailMaterials.resize(3);
        ramSkin.headMeshs.resize(3);
        ramSkin.details.resize(2);
        ramSkin.minLength = minLength;
        return ramSkin;
    }

    // Built inactive and woken whole, so the ram's creation finds every part.
    Ram& BuildRam(const RamSpec& spec = {}) {
        SceneObject& object = SceneObject::Create(spec.name);
        object.SetActive(false);
        object.GetTransform().Position(spec.position);
        object.AddComponent<OrderMachine>();
        object.AddComponent<StateMachine>();
        Tests::Scenarios::AddMover(object, spec.moveSpeed);
        auto& attack = Tests::Scenarios::AddAttack(object, VORKEngine::RangedFloat(1.5F, 0.0F));
        attack.weapon = object.AddComponent<RamWeapon>();
        attack.BaseCooldown(spec.cooldown);
        attack.Strength(spec.strength);
        auto& attackClip = Clip("Attack", spec.attackClip, false);
        attackClip.events.push_back({spec.blowAt, "CallEvent", "Attack"});
        VORKEngine::Skin& skin = AddSkin(
            object, Controller({&Clip("Idle", 1, true), &Clip("Move", 1, true), &attackClip}));
        AddRamSkin(skin, spec.minLength);
        auto& ram = object.AddComponent<Ram>();
        ram.skinController = object.GetComponent<VORKEngine::SkinController>();
        for (int i = 0; i < spec.points; ++i) {
            SceneObject& point = SceneObject::Create("Point " + std::to_string(i));
            point.GetTransform().SetParent(&object.GetTransform(), false);
            ram.attachModule.points.emplace_back(point.GetTransform());
        }
        ram.attachModule.distance = spec.distance;
        ram.attachModule.width = spec.width;
        ram.attachModule.offset = spec.offset;
        object.SetActive(true);
        return ram;
    }

    Rammer& BuildRammer(Vec3 position, const std::string& name = "Rammer", float moveSpeed = 6.0F) {
        SceneObject& object = SceneObject::Create(name);
        object.SetActive(false);
        object.GetTransform().Position(position);
        object.AddComponent<OrderMachine>();
        object.AddComponent<StateMachine>();
        Tests::Scenarios::AddMover(object, moveSpeed, 10.0F, 0.3F);
        // Let go of the ram, it stops being kinematic; there is no ground here to stand on.
        object.GetComponent<Platform::Rigidbody>()->UseGravity(false);
        AddSkin(object, Controller({&Clip("Idle", kUnitClip, true), &Clip("Move", kUnitClip, true),
                                    &Clip("UseRam", kUnitClip, false)}));
        auto& rammer = object.AddComponent<Rammer>();
        object.SetActive(true);
        return rammer;
    }

    std::vector<Rammer*> BuildRammers(int count, Vec3 first, Vec3 step) {
        std::vector<Rammer*> rammers;
        for (int i = 0; i < count; ++i) {
            rammers.push_back(
                &BuildRammer(first + step * static_cast<float>(i), "Rammer " + std::to_string(i)));
        }
        return rammers;
    }

    static OrderMachine& OrdersOf(const Platform::SceneComponent& unit) {
        return *unit.GetComponent<OrderMachine>();
    }
    static StateMachine& StatesOf(const Platform::SceneComponent& unit) {
        return *unit.GetComponent<StateMachine>();
    }
    static VORKEngine::Skin& SkinOf(const Platform::SceneComponent& unit) {
        return *unit.GetComponent<VORKEngine::SkinController>()->Skin();
    }
    static VORKEngine::RamSkin& RamSkinOf(const Ram& ram) {
        return *SkinOf(ram).GetComponent<VORKEngine::RamSkin>();
    }
    static VORKEngine::AttackComponent& AttackOf(const Ram& ram) {
        return *ram.GetComponent<VORKEngine::AttackComponent>();
    }
    static VORKEngine::MoveComponent& MoverOf(const Ram& ram) {
        return *ram.GetComponent<VORKEngine::MoveComponent>();
    }
    static PointState StateOf(const Ram& ram, int point) {
        return ram.attachModule.pointInfos[static_cast<size_t>(point)].state;
    }
    static Vec3 PointAt(const Ram& ram, int point) {
        return ram.attachModule.points[static_cast<size_t>(point)]->Position();
    }

    static void TakeRam(Rammer& rammer, Ram& ram) {
        OrdersOf(rammer).SendOrderToQueue(std::make_shared<TakeRamOrder>(ram));
    }
    static void Attack(Ram& ram, SceneObject& target) {
        OrdersOf(ram).SendOrderToQueue(std::make_shared<AttackTargetOrder>(target, true));
    }

    // Hangs the rammer from the given point at once, as its arrival there would.
    static void Hold(Ram& ram, Rammer& rammer, int point) {
        AttachModule::PointInfo& info = ram.attachModule.pointInfos[static_cast<size_t>(point)];
        info.state = PointState::Wait;
        info.targetUnit = rammer.GetSceneObject();
        ram.attachModule.AttachUnit(rammer.GetSceneObject());
    }

    // Frames until done() holds, at most limit; whether it came to hold.
    template <class Done>
    bool FramesUntil(Done done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }
};

}  // namespace RamTests
