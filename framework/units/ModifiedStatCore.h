#pragma once

#include <string>

#include "framework/units/StatText.h"
#include "framework/units/modifiers/ModifierType.h"
#include "framework/units/modifiers/StatModifier.h"
#include "platform/core/Event.h"

namespace VORKEngine::BuffSystem {

// What the float and the double stat share: a base value with the sums of the modifiers put on
// it, result = (base + additions) * (1 + percentages). Percentages add up, they do not compound.
// Self is the stat itself, so chained calls and listeners see the stat's own type.
template <class Number, class Self>
class ModifiedStatCore {
public:
    // The plain setters of the sums and the result do not recompute anything.
    Number addedValue() const { return addedValue_; }
    void addedValue(Number newValue) { addedValue_ = newValue; }
    Number percentValue() const { return percentValue_; }
    void percentValue(Number newValue) { percentValue_ = newValue; }
    Number resultValue() const { return resultValue_; }
    void resultValue(Number newValue) { resultValue_ = newValue; }

    // None of SetValue, Apply and Renew raises OnChanged.
    Self& SetValue(Number newValue) {
        value = newValue;
        return Apply();
    }

    Self& Apply() {
        resultValue_ = (value + addedValue_) * (Number{1} + percentValue_);
        return Itself();
    }

    // Drops every modifier.
    Self& Renew() {
        addedValue_ = Number{};
        percentValue_ = Number{};
        resultValue_ = value;
        return Itself();
    }

    void OnAfterDeserialize() { Apply(); }

    // "(10 + 2) + 50.00 % = 18", numbers in the invariant format.
    std::string ToString() const {
        return StatText::Describe(value, addedValue_, percentValue_, resultValue_);
    }

    Platform::Event<Self&> OnChanged;

protected:
    ModifiedStatCore() = default;
    explicit ModifiedStatCore(Number baseValue) : value(baseValue), resultValue_(baseValue) {}
    // Listeners belong to the original stat: a copy starts without them.
    ModifiedStatCore(const ModifiedStatCore& other)
        : value(other.value),
          addedValue_(other.addedValue_),
          percentValue_(other.percentValue_),
          resultValue_(other.resultValue_) {}
    ModifiedStatCore& operator=(const ModifiedStatCore& other) {
        value = other.value;
        addedValue_ = other.addedValue_;
        percentValue_ = other.percentValue_;
        resultValue_ = other.resultValue_;
        return *this;
    }
    ModifiedStatCore(ModifiedStatCore&&) noexcept = default;
    ModifiedStatCore& operator=(ModifiedStatCore&&) noexcept = default;
    ~ModifiedStatCore() = default;

    // A missing modifier changes nothing and raises nothing.
    Self& Put(const StatModifier* modifier) {
        return modifier != nullptr ? Put(static_cast<Number>(modifier->Value()), modifier->Type())
                                   : Itself();
    }
    Self& TakeOff(const StatModifier* modifier) {
        return modifier != nullptr ? Put(-static_cast<Number>(modifier->Value()), modifier->Type())
                                   : Itself();
    }

    Self& Put(Number modifierValue, ModifierType type) {
        // A decreasing percentage has no agreed meaning yet, so it enters neither sum.
        if (type == ModifierType::Percent) {
            percentValue_ += modifierValue;
        } else if (type == ModifierType::Addition) {
            addedValue_ += modifierValue;
        }
        Apply();
        OnChanged.Invoke(Itself());
        return Itself();
    }

    Number value{};
    Number addedValue_{};
    Number percentValue_{};
    Number resultValue_{};

private:
    Self& Itself() { return static_cast<Self&>(*this); }
};

}  // namespace VORKEngine::BuffSystem
