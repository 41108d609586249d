/*
 * Hands the diagnostics types to the platform's type registry in one chained call, the scene
 * components together with the plain structs. A new reflected type of this library has to join the
 * list to be registered here.
 */
#include "framework/diagnostics/RegisterDiagnosticsTypes.h"

#include "framework/diagnostics/ConnectionDebug.h"
#include "framework/diagnostics/FPSCounter.h"
#include "framework/diagnostics/MyDebug.h"
#include "framework/diagnostics/Note.h"
#include "framework/diagnostics/ObjectExplorerTest.h"
#include "framework/diagnostics/Test1.h"
#include "framework/diagnostics/Test2.h"
#include "platform/reflection/TypeRegistry.h"

namespace VORKEngine {

void RegisterDiagnosticsTypes() {
    Platform::TypeRegistry::Instance()
        .RegisterTypes<Debuging::MyDebug, Debuging::ConnectionDebug, Debuging::Note,
                       Debuging::FPSCounter, VORKEditor::ObjectExplorerTest, VORKEditor::Test1,
                       VORKEditor::Test2>();
}

}  // namespace VORKEngine
