/*
 * Looks up hook overrides across an object's components and logs hooks that threw; CallContactHook
 * catches the exception and goes on with the next component.
 */
#include "platform/physics/ContactHooks.h"

#include <string>

#include "platform/core/Log.h"

namespace Platform {

bool ContactHooks::AnyOverrides(const SceneObject& object, ContactHook hook) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        if (Overrides(object.ComponentAt(i), hook)) {
            return true;
        }
    }
    return false;
}

void ReportContactHookFailure(const char* hookName, const SceneObject& object,
                              const std::exception& error) {
    Log::Warning(std::string(hookName) + " of '" + object.Name() + "' failed: " + error.what());
}

}  // namespace Platform
