/*
 * Registers the stat's base value, modifier sums and result, dropping the trailing underscore from
 * the registered names. Only value carries SerializeField; OnAfterDeserialize in the base class
 * recomputes the result from the base and the sums.
 */
#include "framework/units/ModifiedDoubleStat.h"

#include "platform/reflection/Attributes.h"

namespace VORKEngine::BuffSystem {

void ModifiedDoubleStat::Describe(Platform::TypeBuilder<ModifiedDoubleStat>& t) {
    t.Name("VORKEngine.BuffSystem.ModifiedDoubleStat")
        .Serializable()
        .Field<&ModifiedDoubleStat::value>("value", Platform::Visibility::Private,
                                           Platform::SerializeField())
        .Field<&ModifiedDoubleStat::addedValue_>("addedValue", Platform::Visibility::Private)
        .Field<&ModifiedDoubleStat::percentValue_>("percentValue", Platform::Visibility::Private)
        .Field<&ModifiedDoubleStat::resultValue_>("resultValue", Platform::Visibility::Private);
}

}  // namespace VORKEngine::BuffSystem
