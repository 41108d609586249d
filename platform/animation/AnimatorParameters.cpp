/*
 * Keeps the values in one list and finds them by a linear search on the name. Access by name goes
 * through IndexOf, which also checks the type; setters and Declare go through Writable, which
 * appends an entry for a new name. Entries are only appended between calls to Reset, so an index
 * from Declare holds until the next Reset. A trigger marked by Consume still reads as set until
 * ClearConsumed turns it off.
 */
#include "platform/animation/AnimatorParameters.h"

#include "platform/core/Errors.h"

namespace Platform {

void AnimatorParameters::Reset(const std::vector<AnimatorParameter>& declared) {
    entries_.clear();
    for (const AnimatorParameter& parameter : declared) {
        Entry& entry = entries_.emplace_back(Entry{parameter.name, parameter.type});
        entry.floatValue = parameter.defaultFloat;
        entry.intValue = parameter.defaultInt;
        // Bool and Trigger share this flag, so the type test makes a trigger start unset even when
        // its defaultBool is true.
        entry.on = parameter.type == AnimatorParameterType::Bool && parameter.defaultBool;
    }
}

int32_t AnimatorParameters::Declare(std::string_view name, AnimatorParameterType type) {
    // Called for its effect: the entry exists afterwards, so the search cannot give -1. A new name
    // on a list of two entries is appended and gets index 2.
    Writable(name, type);
    return IndexOf(name, type);
}

int32_t AnimatorParameters::IndexOf(std::string_view name, AnimatorParameterType type) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (entry.name != name) {
            continue;
        }
        // The first entry of the name decides. Asking for a Float as an Int throws here, so a
        // setter never adds a second entry of the same name.
        if (entry.type != type) {
            throw ArgumentException("Animator parameter '" + entry.name + "' is a " +
                                    ParameterTypeName(entry.type) + ", not a " +
                                    ParameterTypeName(type));
        }
        return static_cast<int32_t>(i);
    }
    return -1;
}

// The reference points into entries_ and the next append may invalidate it, so use it at once, as
// the setters do.
AnimatorParameters::Entry& AnimatorParameters::Writable(std::string_view name,
                                                        AnimatorParameterType type) {
    const int32_t index = IndexOf(name, type);
    if (index < 0) {
        return entries_.emplace_back(Entry{std::string(name), type});
    }
    return entries_[index];
}

float AnimatorParameters::GetFloat(std::string_view name) const {
    const int32_t index = IndexOf(name, AnimatorParameterType::Float);
    return index >= 0 ? entries_[index].floatValue : 0.0F;
}

void AnimatorParameters::SetFloat(std::string_view name, float value) {
    Writable(name, AnimatorParameterType::Float).floatValue = value;
}

int32_t AnimatorParameters::GetInteger(std::string_view name) const {
    const int32_t index = IndexOf(name, AnimatorParameterType::Int);
    return index >= 0 ? entries_[index].intValue : 0;
}

void AnimatorParameters::SetInteger(std::string_view name, int32_t value) {
    Writable(name, AnimatorParameterType::Int).intValue = value;
}

bool AnimatorParameters::GetBool(std::string_view name) const {
    const int32_t index = IndexOf(name, AnimatorParameterType::Bool);
    return index >= 0 && entries_[index].on;
}

void AnimatorParameters::SetBool(std::string_view name, bool value) {
    Writable(name, AnimatorParameterType::Bool).on = value;
}

void AnimatorParameters::SetTrigger(std::string_view name) {
    Writable(name, AnimatorParameterType::Trigger).on = true;
}

void AnimatorParameters::ResetTrigger(std::string_view name) {
    const int32_t index = IndexOf(name, AnimatorParameterType::Trigger);
    // Resetting an unknown trigger does nothing; unlike the setters, this does not declare it.
    if (index >= 0) {
        entries_[index].on = false;
    }
}

bool AnimatorParameters::IsTriggerSet(std::string_view name) const {
    const int32_t index = IndexOf(name, AnimatorParameterType::Trigger);
    return index >= 0 && entries_[index].on;
}

void AnimatorParameters::ClearConsumed() {
    for (Entry& entry : entries_) {
        // A trigger that no transition took stays set for later frames.
        if (entry.consumed) {
            entry.on = false;
            entry.consumed = false;
        }
    }
}

}  // namespace Platform
