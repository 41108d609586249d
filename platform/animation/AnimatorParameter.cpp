/*
 * Describes the parameter types and a declared parameter to reflection, and gives the type names
 * that AnimatorParameters puts in its error messages.
 */
#include "platform/animation/AnimatorParameter.h"

namespace Platform {

void DescribeEnum(EnumBuilder<AnimatorParameterType>& e) {
    e.Name("Platform.AnimatorParameterType")
        .Module("Platform")
        .Value("Float", AnimatorParameterType::Float)
        .Value("Int", AnimatorParameterType::Int)
        .Value("Bool", AnimatorParameterType::Bool)
        .Value("Trigger", AnimatorParameterType::Trigger);
}

const char* ParameterTypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "Float";
        case AnimatorParameterType::Int:
            return "Int";
        case AnimatorParameterType::Bool:
            return "Bool";
        case AnimatorParameterType::Trigger:
            break;
    }
    // Trigger and a value outside the enum both end here, so the result is never null.
    return "Trigger";
}

// All three defaults are stored whatever the type is; AnimatorParameters copies the two numbers as
// they stand and heeds defaultBool only for a Bool.
void AnimatorParameter::Describe(TypeBuilder<AnimatorParameter>& t) {
    t.Name("Platform.AnimatorParameter")
        .Module("Platform")
        .Serializable()
        .Field<&AnimatorParameter::name>("name")
        .Field<&AnimatorParameter::type>("type")
        .Field<&AnimatorParameter::defaultFloat>("defaultFloat")
        .Field<&AnimatorParameter::defaultInt>("defaultInt")
        .Field<&AnimatorParameter::defaultBool>("defaultBool");
}

}  // namespace Platform
