#pragma once

#include <memory>

#include "platform/content/ContentFindings.h"
#include "platform/core/Object.h"
#include "platform/reflection/Reflect.h"
#include "platform/reflection/TypeInfo.h"

namespace Platform {

// A type's own part of the content check (siege --check-content), for what the loader cannot
// see in one value: what only shows in the whole object (an upgrade without values) or across
// files (a pool named here and made in another file). In the type's Describe:
//     t.Attribute(Platform::ContentCheck<&Upgrade::CheckContent>());
// with a public member `void CheckContent(Platform::ContentFindings& findings) const`. The
// check calls it for every component or asset of the type, or of a type derived from it, that
// a file reads, once the file has loaded, inert; a clone of a template is checked at the
// template's file.
class ContentCheckAttribute : public Attribute {
    VORK_REFLECT_ATTRIBUTE(ContentCheckAttribute, ::Platform::Attribute)

    using Check = void (*)(const Object& object, ContentFindings& findings);

    explicit ContentCheckAttribute(Check check) : check_(check) {}

    void Run(const Object& object, ContentFindings& findings) const { check_(object, findings); }

private:
    Check check_;
};

namespace Detail {

template <class M>
struct ContentCheckMethod {};

template <class C>
struct ContentCheckMethod<void (C::*)(ContentFindings&) const> {
    using Class = C;
};

// The attribute is only found on the method's class and the classes derived from it.
template <auto Method>
void CallContentCheck(const Object& object, ContentFindings& findings) {
    using Class = typename ContentCheckMethod<decltype(Method)>::Class;
    (static_cast<const Class&>(object).*Method)(findings);
}

}  // namespace Detail

template <auto Method>
std::shared_ptr<const ContentCheckAttribute> ContentCheck() {
    static const auto attribute =
        std::make_shared<const ContentCheckAttribute>(&Detail::CallContentCheck<Method>);
    return attribute;
}

}  // namespace Platform
