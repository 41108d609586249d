/*
 * Keeps an owner and a fraction number in step. SetOwner derives the number from the owner, while
 * SetFractionOwner sets the number directly and gives up an owner that no longer matches it. The
 * number is a copy: a later change in the owner's FractionComponent is not seen until SetOwner
 * runs again.
 */
#include "framework/units/OwnerInfo.h"

#include "framework/units/FractionComponent.h"
#include "platform/core/Log.h"
#include "platform/reflection/Attributes.h"

namespace VORKEngine::FractionSystem {

void OwnerInfo::Describe(Platform::TypeBuilder<OwnerInfo>& t) {
    t.Name("VORKEngine.FractionSystem.OwnerInfo")
        .Serializable()
        .Field<&OwnerInfo::owner>("owner", Platform::Visibility::Private,
                                  Platform::SerializeField())
        .Field<&OwnerInfo::fractionID>("fractionID", Platform::Visibility::Private,
                                       Platform::SerializeField());
}

OwnerInfo::OwnerInfo(int32_t fractionID) {
    SetFractionOwner(fractionID);
}

OwnerInfo::OwnerInfo(Platform::SceneObject* owner) {
    SetOwner(owner);
}

// Both fields are overwritten, so passing null also resets the fraction to -1, unlike
// RemoveOwnerReference, which keeps it.
void OwnerInfo::SetOwner(Platform::SceneObject* newOwner) {
    owner = newOwner;
    const FractionComponent* fraction =
        newOwner != nullptr ? newOwner->GetComponent<FractionComponent>() : nullptr;
    fractionID = fraction != nullptr ? fraction->FractionID() : NO_FRACTION;
}

void OwnerInfo::RemoveOwnerReference() {
    owner = nullptr;
}

void OwnerInfo::SetFractionOwner(int32_t newFractionID) {
    // With an owner of fraction 2, setting 2 keeps the owner and setting 3 drops it.
    if (owner && newFractionID != fractionID) {
        owner = nullptr;
        Platform::Log::Warning(
            "fractionID не совпадает с fractionID в owner. owner был установлен в null");
    }
    fractionID = newFractionID;
}

}  // namespace VORKEngine::FractionSystem
