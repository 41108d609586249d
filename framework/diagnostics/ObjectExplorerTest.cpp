/*
 * Runs a TypeExplorer over the type of test1 and logs the keys it finds. The explorer does its
 * work while being constructed, so its fields are ready for the loop.
 */
#include "framework/diagnostics/ObjectExplorerTest.h"

#include "framework/core/ObjectExtension.h"
#include "framework/diagnostics/TypeExplorer.h"
#include "platform/core/Log.h"

namespace VORKEditor {

void ObjectExplorerTest::Describe(Platform::TypeBuilder<ObjectExplorerTest>& t) {
    t.Name("VORKEditor.ObjectExplorerTest").Field<&ObjectExplorerTest::test1>("test1");
}

void ObjectExplorerTest::Test() {
    const TypeExplorer explorer(
        VORKEngine::ObjectExtension::GetSerializableType(Instance().test1).Value());
    for (const auto& pair : explorer.fields) {
        Platform::Log::Message(pair.Key);
    }
}

}  // namespace VORKEditor
