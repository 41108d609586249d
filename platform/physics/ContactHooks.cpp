#include "platform/physics/ContactHooks.h"

#include <string>

#include "platform/core/Log.h"

namespace Platform {

void ReportContactHookFailure(const char* hookName, const SceneObject& object,
                              const std::exception& error) {
    Log::Warning(std::string(hookName) + " of '" + object.Name() + "' failed: " + error.what());
}

}  // namespace Platform
