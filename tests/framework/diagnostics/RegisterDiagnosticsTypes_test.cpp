/*
 * Registers the diagnostics types and then looks up seven of them in the type registry by the full
 * names content would use, where a null result means that the name is unknown.
 */
#include "framework/diagnostics/RegisterDiagnosticsTypes.h"

#include <gtest/gtest.h>

#include "platform/reflection/TypeRegistry.h"

namespace {

TEST(RegisterDiagnosticsTypesTest, ContentCanNameEveryComponentAndFixture) {
    VORKEngine::RegisterDiagnosticsTypes();
    for (const char* name :
         {"VORKEngine.Debuging.MyDebug", "VORKEngine.Debuging.ConnectionDebug",
          "VORKEngine.Debuging.Note", "VORKEngine.Debuging.FPSCounter",
          "VORKEditor.ObjectExplorerTest", "VORKEditor.Test1", "VORKEditor.Test2"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(Platform::TypeRegistry::Instance().Find(name), nullptr);
    }
}

}  // namespace
