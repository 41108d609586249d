/*
 * Runs the calls that content has wired to a widget, in list order. Each one resolves its target
 * reference, finds the method by name on the target's reflected type and invokes it with the
 * authored text.
 */
#include "platform/ui/AuthoredEvent.h"

#include "platform/core/Log.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void AuthoredCall::Describe(TypeBuilder<AuthoredCall>& t) {
    // The quoted field names are the keys content uses, so renaming one breaks existing data.
    t.Name("Platform.AuthoredCall")
        .Module("Platform")
        .Serializable()
        .Field<&AuthoredCall::target>("target")
        .Field<&AuthoredCall::method>("method")
        .Field<&AuthoredCall::argument>("argument");
}

void AuthoredEvent::Describe(TypeBuilder<AuthoredEvent>& t) {
    t.Name("Platform.AuthoredEvent")
        .Module("Platform")
        .Serializable()
        .Field<&AuthoredEvent::calls>("calls");
}

void AuthoredEvent::Invoke() const {
    for (const AuthoredCall& call : calls) {
        SceneComponent* target = call.target.Get();
        if (target == nullptr) {
            Log::Warning("Authored call " + call.method + " has no target");
            continue;
        }
        // Looked up by name on every Invoke, so a misspelt method shows up only when the event is
        // raised.
        const MethodInfo* method = target->GetType().FindMethod(call.method);
        if (method == nullptr) {
            Log::Warning("Authored call " + call.method + ": " + target->GetType().QualifiedName() +
                         " of '" + target->GetSceneObject().Name() + "' has no such method");
            continue;
        }
        method->Invoke(*target, call.argument);
    }
}

}  // namespace Platform
