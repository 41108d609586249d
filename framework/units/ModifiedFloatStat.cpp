#include "framework/units/ModifiedFloatStat.h"

#include "framework/units/StatText.h"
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

ModifiedFloatStat::ModifiedFloatStat(const ModifiedFloatStat& other)
    : value(other.value),
      addedValue_(other.addedValue_),
      percentValue_(other.percentValue_),
      resultValue_(other.resultValue_) {}

ModifiedFloatStat& ModifiedFloatStat::operator=(const ModifiedFloatStat& other) {
    value = other.value;
    addedValue_ = other.addedValue_;
    percentValue_ = other.percentValue_;
    resultValue_ = other.resultValue_;
    return *this;
}

ModifiedFloatStat& ModifiedFloatStat::SetValue(float newValue) {
    value = newValue;
    return Apply();
}

ModifiedFloatStat& ModifiedFloatStat::AddModifier(const StatModifier* modifier) {
    return modifier != nullptr ? AddModifier(modifier->Value(), modifier->Type()) : *this;
}

ModifiedFloatStat& ModifiedFloatStat::AddModifier(float modifierValue, ModifierType type) {
    return Change(modifierValue, type);
}

ModifiedFloatStat& ModifiedFloatStat::RemoveModifier(const StatModifier* modifier) {
    return modifier != nullptr ? RemoveModifier(modifier->Value(), modifier->Type()) : *this;
}

ModifiedFloatStat& ModifiedFloatStat::RemoveModifier(float modifierValue, ModifierType type) {
    return Change(-modifierValue, type);
}

ModifiedFloatStat& ModifiedFloatStat::Apply() {
    resultValue_ = (value + addedValue_) * (1.0F + percentValue_);
    return *this;
}

ModifiedFloatStat& ModifiedFloatStat::Renew() {
    addedValue_ = 0.0F;
    percentValue_ = 0.0F;
    resultValue_ = value;
    return *this;
}

std::string ModifiedFloatStat::ToString() const {
    return StatText::Describe(value, addedValue_, percentValue_, resultValue_);
}

ModifiedFloatStat& ModifiedFloatStat::Change(float modifierValue, ModifierType type) {
    // A decreasing percentage has no agreed meaning yet, so it enters neither sum.
    if (type == ModifierType::Percent) {
        percentValue_ += modifierValue;
    } else if (type == ModifierType::Addition) {
        addedValue_ += modifierValue;
    }
    Apply();
    OnChanged.Invoke(*this);
    return *this;
}

}  // namespace VORKEngine::BuffSystem
