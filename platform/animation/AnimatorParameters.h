#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorParameter.h"

namespace Platform {

// An animator's parameter values by name. Setting a name nobody declared declares it with the
// setter's type; reading one gives 0 or false. Using a name with another type than it has is
// an ArgumentException.
class AnimatorParameters {
public:
    // Back to the declared parameters at their defaults.
    void Reset(const std::vector<AnimatorParameter>& declared);
    // The index of the parameter, declaring it when there is none of the name.
    int32_t Declare(std::string_view name, AnimatorParameterType type);

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int32_t GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int32_t value);
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // For transitions, by the index Declare gave: a trigger a transition took stays set until
    // ClearConsumed, so every layer sees the triggers of the frame.
    bool IsTriggerSet(int32_t index) const { return entries_[index].on; }
    void Consume(int32_t index) { entries_[index].consumed = true; }
    void ClearConsumed();

private:
    struct Entry {
        std::string name;
        AnimatorParameterType type;
        float floatValue = 0;
        int32_t intValue = 0;
        // Bool value, or whether the trigger is set.
        bool on = false;
        bool consumed = false;
    };

    // The index of the parameter of the name, which must have the type; -1 when there is none.
    int32_t IndexOf(std::string_view name, AnimatorParameterType type) const;
    Entry& Writable(std::string_view name, AnimatorParameterType type);

    std::vector<Entry> entries_;
};

}  // namespace Platform
