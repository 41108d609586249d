#include "framework/units/ModifiedDoubleStat.h"

#include "framework/units/StatText.h"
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

ModifiedDoubleStat::ModifiedDoubleStat(const ModifiedDoubleStat& other)
    : value(other.value),
      addedValue_(other.addedValue_),
      percentValue_(other.percentValue_),
      resultValue_(other.resultValue_) {}

ModifiedDoubleStat& ModifiedDoubleStat::operator=(const ModifiedDoubleStat& other) {
    value = other.value;
    addedValue_ = other.addedValue_;
    percentValue_ = other.percentValue_;
    resultValue_ = other.resultValue_;
    return *this;
}

ModifiedDoubleStat& ModifiedDoubleStat::SetValue(double newValue) {
    value = newValue;
    return Apply();
}

ModifiedDoubleStat& ModifiedDoubleStat::AddBuff(const StatModifier* modifier) {
    return modifier != nullptr ? AddBuff(static_cast<double>(modifier->Value()), modifier->Type())
                               : *this;
}

ModifiedDoubleStat& ModifiedDoubleStat::AddBuff(double modifierValue, ModifierType type) {
    return Change(modifierValue, type);
}

ModifiedDoubleStat& ModifiedDoubleStat::RemoveBuff(const StatModifier* modifier) {
    return modifier != nullptr
               ? RemoveBuff(static_cast<double>(modifier->Value()), modifier->Type())
               : *this;
}

ModifiedDoubleStat& ModifiedDoubleStat::RemoveBuff(double modifierValue, ModifierType type) {
    return Change(-modifierValue, type);
}

ModifiedDoubleStat& ModifiedDoubleStat::Apply() {
    resultValue_ = (value + addedValue_) * (1.0 + percentValue_);
    return *this;
}

ModifiedDoubleStat& ModifiedDoubleStat::Renew() {
    addedValue_ = 0.0;
    percentValue_ = 0.0;
    resultValue_ = value;
    return *this;
}

std::string ModifiedDoubleStat::ToString() const {
    return StatText::Describe(value, addedValue_, percentValue_, resultValue_);
}

ModifiedDoubleStat& ModifiedDoubleStat::Change(double modifierValue, ModifierType type) {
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
