/*
 * Registers the float stat with the same field names as its double counterpart. The base value is
 * the one field marked SerializeField, since the result can be worked out again by Apply, which
 * OnAfterDeserialize calls.
 */
#include "framework/units/ModifiedFloatStat.h"

#include "platform/reflection/Attributes.h"

namespace VORKEngine::BuffSystem {

void ModifiedFloatStat::Describe(Platform::TypeBuilder<ModifiedFloatStat>& t) {
    t.Name("VORKEngine.BuffSystem.ModifiedFloatStat")
        .Serializable()
        .Field<&ModifiedFloatStat::value>("value", Platform::Visibility::Private,
                                          Platform::SerializeField())
        .Field<&ModifiedFloatStat::addedValue_>("addedValue", Platform::Visibility::Private)
        .Field<&ModifiedFloatStat::percentValue_>("percentValue", Platform::Visibility::Private)
        .Field<&ModifiedFloatStat::resultValue_>("resultValue", Platform::Visibility::Private);
}

}  // namespace VORKEngine::BuffSystem
