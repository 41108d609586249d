#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Pool.h"
#include "framework/economy/Upgrade.h"
#include "framework/economy/UpgradeSession.h"
#include "framework/units/Weapon.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {
class ContentFindings;
}

// A weapon that shoots pooled missiles. Its look and its kind of missile come in tiers chosen
// by the level of the listed upgrades; an empty pool turns a shot into damage at once.
class BowWeapon : public VORKEngine::Weapon {
public:
    VORK_REFLECT_OBJECT(BowWeapon, ::VORKEngine::Weapon)

    struct Tier {
        VORK_REFLECT_STRUCT(Tier)

        // The highest upgrade level this tier serves.
        int32_t checkpoint = 0;
        Platform::Ref<Platform::Mesh> mesh;
        std::string arrowPoolName;
    };

    // Launches a missile of the current tier at target carrying strength as its damage.
    void UseToTarget(float strength, Platform::SceneObject& target) override;
    // A bow needs a target: NotImplementedException.
    void UseToPoint(float strength, Platform::Vec3 point) override;
    void Use(float strength) override;

    // Shows the tier of the level: the first whose checkpoint is the level or above, the first
    // tier when none is. InvalidOperationException without tiers.
    void Apply(int32_t sessionLevel);
    int32_t Level() const { return level; }
    VORKEngine::PoolSystem::Pool* MisslePool() const { return misslePool.Get(); }

    void CheckContent(Platform::ContentFindings& findings) const;

    // Where missiles start; the world origin without one.
    Platform::Ref<Platform::Transform> attackPoint;
    std::vector<Platform::Ref<VORKEngine::Upgrade>> upgrades;
    // In increasing checkpoint order.
    std::vector<Tier> tiers;
    Platform::Ref<Platform::MeshFilter> meshFilter;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnOneChanged(VORKEngine::UpgradeSession& session);

    Platform::Ref<VORKEngine::PoolSystem::Pool> misslePool;
    int32_t level = 0;
};
