/*
 * Turns an upgrade level into a mesh and a missile pool, and shots into missiles from that pool.
 * Awake subscribes to the shared session event and applies level 0; later changes to a listed
 * upgrade come through OnOneChanged, which hands the new level to Apply. UseToTarget draws on the
 * pool Apply last stored, so a tier change affects the next shot while missiles in flight keep
 * what Ini gave them.
 */
#include "game/army/BowWeapon.h"

#include "framework/units/HealthComponent.h"
#include "game/army/Missle.h"
#include "platform/content/ContentCheckAttribute.h"
#include "platform/core/Errors.h"

namespace {

constexpr const char* kNotImplemented = "The method or operation is not implemented.";

}  // namespace

void BowWeapon::Tier::Describe(Platform::TypeBuilder<Tier>& t) {
    t.Name("BowWeapon.Tier")
        .Serializable()
        .Field<&Tier::checkpoint>("checkpoint")
        .Field<&Tier::mesh>("mesh")
        .Field<&Tier::arrowPoolName>("arrowPoolName");
}

void BowWeapon::Describe(Platform::TypeBuilder<BowWeapon>& t) {
    t.Name("BowWeapon")
        .Attribute(Platform::ContentCheck<&BowWeapon::CheckContent>())
        .Field<&BowWeapon::misslePool>("misslePool", Platform::Visibility::Private)
        .Field<&BowWeapon::attackPoint>("attackPoint")
        .Field<&BowWeapon::upgrades>("upgrades")
        .Field<&BowWeapon::tiers>("tiers")
        .Field<&BowWeapon::meshFilter>("meshFilter")
        .Field<&BowWeapon::level>("level", Platform::Visibility::Private);
}

void BowWeapon::CheckContent(Platform::ContentFindings& findings) const {
    if (tiers.empty()) {
        findings.Error("/fields/tiers",
                       "expected at least one tier, as the bow shows the tier of "
                       "its upgrades' level from the start");
    }
    // The index goes into the path so that a finding names its tier: the second one reports at
    // /fields/tiers/1/arrowPoolName.
    for (size_t i = 0; i < tiers.size(); ++i) {
        findings.Uses(VORKEngine::PoolSystem::Pool::kNameKind, tiers[i].arrowPoolName,
                      "/fields/tiers/" + std::to_string(i) + "/arrowPoolName");
    }
}

void BowWeapon::Awake() {
    VORKEngine::UpgradeSession::OnOneChanged.Add<&BowWeapon::OnOneChanged>(this);
    Apply(0);
}

// The sessions' event is shared by the whole run and outlives this component.
void BowWeapon::OnDestroy() {
    VORKEngine::UpgradeSession::OnOneChanged.Remove<&BowWeapon::OnOneChanged>(this);
}

void BowWeapon::OnOneChanged(VORKEngine::UpgradeSession& session) {
    // The level of the session that changed last replaces the former one; levels of several listed
    // upgrades are not added up.
    for (const Platform::Ref<VORKEngine::Upgrade>& followed : upgrades) {
        if (followed == session.Upgrade()) {
            Apply(session.Level());
            return;
        }
    }
}

void BowWeapon::Apply(int32_t sessionLevel) {
    if (tiers.empty()) {
        throw Platform::InvalidOperationException("BowWeapon of '" + GetSceneObject().Name() +
                                                  "' has no tiers");
    }
    level = sessionLevel;
    // Takes the first match, so the order of the tiers matters. With checkpoints 2, 5 and 9, level
    // 2 gives the first tier, level 3 the second, and level 10 falls back to the first.
    const Tier* chosen = &tiers.front();
    for (const Tier& tier : tiers) {
        if (tier.checkpoint >= level) {
            chosen = &tier;
            break;
        }
    }
    if (Platform::MeshFilter* holder = meshFilter.Get()) {
        holder->SharedMesh(chosen->mesh.Get());
    }
    misslePool = VORKEngine::PoolSystem::Pool::GetPool(chosen->arrowPoolName);
}

// A target without health takes no damage and is aimed at its very position.
void BowWeapon::UseToTarget(float strength, Platform::SceneObject& target) {
    const Platform::Transform* point = attackPoint.Get();
    const Platform::Vec3 launch = point != nullptr ? point->Position() : Platform::Vec3::Zero();
    VORKEngine::HealthComponent* health = target.GetComponent<VORKEngine::HealthComponent>();
    Missle* missle = nullptr;
    VORKEngine::PoolSystem::Pool* pool = misslePool.Get();
    // A missing pool counts like an empty one: the full strength lands now, with no flight and no
    // aim offset.
    if (pool == nullptr || !pool->TryTakeObject(missle)) {
        if (health != nullptr) {
            health->GiveDamage(&GetSceneObject(), strength);
        }
        return;
    }
    // Relative to the target, as the missile adds it to the target's current position on each
    // flight step.
    const Platform::Vec3 offset =
        health != nullptr ? health->GetRandomAttackOffset() : Platform::Vec3::Zero();
    missle->Ini(&GetSceneObject(), launch, target, offset, strength);
}

void BowWeapon::UseToPoint(float /*strength*/, Platform::Vec3 /*point*/) {
    throw Platform::NotImplementedException(kNotImplemented);
}

void BowWeapon::Use(float /*strength*/) {
    throw Platform::NotImplementedException(kNotImplemented);
}
