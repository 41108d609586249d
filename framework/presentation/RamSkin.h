#pragma once

#include <cstdint>
#include <vector>

#include "framework/economy/Upgrade.h"
#include "framework/economy/UpgradeSession.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace VORKEngine {

// The battering ram's look, built to its length: the body stretches along its local z, the two
// heads sit at its ends and the decorations spread between them. Meshes and materials change
// in three tiers as the listed upgrades rise. Every per-tier list holds three entries and
// changePoint two; a shorter one is an out-of-range error once it is reached.
class RamSkin : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(RamSkin, ::Platform::SceneComponent)

    // Two or more.
    std::vector<Platform::Ref<Platform::SceneObject>> details;
    // Per unit of length.
    float detailsDensity = 1;
    Platform::Ref<Platform::Transform> detailsParent;
    // Body stretch per unit of length.
    float lengthFactor = 1;
    // Distance of each head from the centre per unit of stretched length, plus a constant part.
    float headDistance = 0;
    float headDistanceOffset = 0;
    Platform::Ref<Platform::SceneObject> ram;
    Platform::Ref<Platform::SceneObject> headForward;
    Platform::Ref<Platform::MeshFilter> headForwardMeshFilter;
    Platform::Ref<Platform::SceneObject> headBack;
    Platform::Ref<Platform::MeshFilter> headBackMeshFilter;
    // Upgrade levels where the tier changes, ascending.
    std::vector<int32_t> changePoint;
    Platform::Ref<Platform::MeshRenderer> chestMeshRender;
    std::vector<Platform::Ref<Platform::MeshRenderer>> headMeshRenders;
    std::vector<Platform::Ref<Platform::Material>> chestMaterials;
    std::vector<Platform::Ref<Platform::Material>> headMaterials;
    std::vector<Platform::Ref<Platform::Mesh>> headMeshs;
    std::vector<Platform::Ref<Platform::Material>> detailMaterials;
    bool isChangeHadMaterial = true;
    // Fraction of the remaining way to the target length covered each frame.
    float changespeed = 0.2F;
    std::vector<Platform::Ref<Upgrade>> upgrades;
    float minLength = 0;

    // The look eases toward max(minLength, length) frame by frame.
    void SetLength(float newLength);
    // As SetLength, but shows the given length at once.
    void SetLengthEditor(float newLength);
    void SetLevel(int32_t newLevel);
    int32_t GetLevel() const { return level; }
    float Length() const { return length; }
    float LengthFactor() const { return lengthFactor; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnOneChanged(UpgradeSession& session);
    void ShowLength(float shown);
    void Shape(float shownLength, int32_t count);
    int32_t TierOf(int32_t value) const;

    int32_t activedDetailsCount = 0;
    float blendLength = 0;
    float length = 0;
    int32_t level = 0;
};

}  // namespace VORKEngine
