#pragma once

#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine::FractionSystem {

// Who launched an object and which fraction it fights for. The fraction follows the owner's
// FractionComponent; a fraction that disagrees with the owner's drops the owner.
class OwnerInfo {
    VORK_REFLECT_STRUCT(OwnerInfo)

    // Fraction -1 means none.
    static constexpr int32_t NO_FRACTION = -1;

    OwnerInfo() = default;
    explicit OwnerInfo(int32_t fractionID);
    explicit OwnerInfo(Platform::SceneObject* owner);

    // None when no owner is set or it was destroyed.
    Platform::SceneObject* Owner() const { return owner.Get(); }
    int32_t FractionID() const { return fractionID; }

    // Takes the fraction from the owner's FractionComponent, -1 without one (or without owner).
    void SetOwner(Platform::SceneObject* newOwner);
    // Forgets the owner; the fraction stays.
    void RemoveOwnerReference();
    // A fraction other than the owner's drops the owner, with a warning.
    void SetFractionOwner(int32_t newFractionID);

private:
    Platform::Ref<Platform::SceneObject> owner;
    int32_t fractionID = NO_FRACTION;
};

}  // namespace VORKEngine::FractionSystem
