#include "framework/presentation/SpecialEffect.h"

#include "framework/core/PoolObjectHalper.h"
#include "framework/presentation/DefaultAnimations.h"
#include "framework/presentation/Skin.h"
#include "framework/presentation/SkinController.h"
#include "platform/core/Log.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/Transform.h"

namespace VORKEngine {
namespace {

using Utils::Timer;

// A permanent effect takes no life time; this one is passed for the record.
constexpr float PERMANENT_LIFE_TIME = 0.1F;

}  // namespace

void SpecialEffect::Describe(Platform::TypeBuilder<SpecialEffect>& t) {
    t.Name("VORKEngine.SpecialEffect")
        .Field<&SpecialEffect::animator>("animator")
        .Field<&SpecialEffect::statciAngle>("statciAngle")
        .Field<&SpecialEffect::lifeTimer>("lifeTimer")
        .Field<&SpecialEffect::decayTimer>("decayTimer")
        .Field<&SpecialEffect::isPermanent>("isPermanent")
        .Field<&SpecialEffect::decayDuration>("decayDuration")
        .Field<&SpecialEffect::stopAction>("stopAction");
}

void DescribeEnum(Platform::EnumBuilder<SpecialEffect::StopActionMode>& t) {
    using Mode = SpecialEffect::StopActionMode;
    t.Name("VORKEngine.SpecialEffect.StopActionMode")
        .Value("Disable", Mode::Disable)
        .Value("Destroy", Mode::Destroy)
        .Value("PutToPool", Mode::PutToPool);
}

void SpecialEffect::Show(float lifeTime) {
    // A death still playing from an earlier Kill() must not stop the effect shown now.
    if (decayTimer.isRunned()) {
        decayTimer.Stop();
    }
    Platform::SceneObject& object = GetSceneObject();
    const Platform::Transform* parent = GetTransform().Parent();
    if (parent == nullptr || parent->GetSceneObject().ActiveSelf()) {
        if (!object.ActiveSelf()) {
            object.SetActive(true);
        }
        // A death asked of the animator while it could not play it would end this life at once.
        if (Platform::Animator* target = animator.Get()) {
            target->ResetTrigger(DefaultAnimations::DEATH);
        }
        SetTrigger(DefaultAnimations::BIRTH);
    }
    if (isPermanent) {
        // A life begun before the effect became permanent must not end it.
        if (lifeTimer.isRunned()) {
            lifeTimer.Stop();
        }
        return;
    }
    lifeTimer.Start(lifeTime, Timer::StopedHandler::Bind<&SpecialEffect::OnLifeStoped>(this));
}

void SpecialEffect::ShowPermanent() {
    isPermanent = true;
    Show(PERMANENT_LIFE_TIME);
}

void SpecialEffect::AttachedShow(Platform::SceneObject& go, float lifeTime) {
    LeaveSkin();
    Platform::Transform& transform = GetTransform();
    transform.SetParent(&go.GetTransform());
    transform.LocalPosition(Platform::Vec3::Zero());
    Show(lifeTime);
}

void SpecialEffect::AttachedToPointShow(Platform::SceneObject& go,
                                        const std::string& attachPointName, float lifeTime) {
    const auto* controller = go.GetComponent<SkinController>();
    VORKEngine::Skin* skin = controller != nullptr ? controller->Skin() : nullptr;
    if (skin == nullptr) {
        AttachedShow(go, lifeTime);
        return;
    }
    LeaveSkin();
    if (!skin->AttachObject(GetSceneObject(), attachPointName, Platform::Vec3::Zero(),
                            Platform::Quat::Identity())) {
        AttachedShow(go, lifeTime);
        return;
    }
    Show(lifeTime);
}

void SpecialEffect::Kill() {
    isPermanent = false;
    lifeTimer.Stop();
    if (!GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    decayTimer.Start(decayDuration,
                     Timer::StopedHandler::Bind<&SpecialEffect::OnDecayStoped>(this));
    SetTrigger(DefaultAnimations::DEATH);
}

// After the animators, so a parent's animation cannot turn the effect either.
void SpecialEffect::LateUpdate() {
    if (statciAngle) {
        GetTransform().Rotation(Platform::Quat::Identity());
    }
}

// A life stopped for any other reason, a restart or a kill, ends nothing.
void SpecialEffect::OnLifeStoped(Timer& /*timer*/, Timer::StopResone reason) {
    if (reason == Timer::StopResone::Elapsed) {
        Kill();
    }
}

void SpecialEffect::OnDecayStoped(Timer& /*timer*/, Timer::StopResone reason) {
    if (reason == Timer::StopResone::Elapsed) {
        ApplyStopAction();
    }
}

void SpecialEffect::ApplyStopAction() {
    Platform::SceneObject& object = GetSceneObject();
    switch (stopAction) {
        case StopActionMode::Disable:
            object.SetActive(false);
            break;
        case StopActionMode::Destroy:
            object.SetActive(false);
            Platform::Destroy(object);
            break;
        case StopActionMode::PutToPool: {
            auto* helper = GetComponent<PoolSystem::PoolObjectHalper>();
            if (helper == nullptr) {
                // Still gone from view, as every stop action leaves it.
                Platform::Log::Warning("SpecialEffect '" + object.Name() +
                                       "' goes back to its pool but has no PoolObjectHalper");
                object.SetActive(false);
            } else if (!helper->IsInPool()) {
                // Its pool may have taken it back already while it decayed.
                helper->PutInPool();
            }
            break;
        }
    }
}

void SpecialEffect::SetTrigger(std::string_view name) {
    if (Platform::Animator* target = animator.Get()) {
        target->SetTrigger(std::string(name));
    }
}

void SpecialEffect::LeaveSkin() {
    Platform::Transform& transform = GetTransform();
    Platform::Transform* parent = transform.Parent();
    if (parent == nullptr) {
        return;
    }
    if (auto* skin = parent->GetSceneObject().GetComponentInParent<VORKEngine::Skin>()) {
        skin->UnattachObject(GetSceneObject(), parent, transform.Position());
    }
}

}  // namespace VORKEngine
