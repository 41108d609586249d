#pragma once

#include "framework/core/ScSingleton.h"
#include "framework/diagnostics/Test1.h"
#include "platform/reflection/Reflect.h"

namespace VORKEditor {

// Runs the type explorer on its fixture and logs what it finds.
class ObjectExplorerTest : public VORKEngine::Singletons::ScSingleton<ObjectExplorerTest> {
public:
    VORK_REFLECT_OBJECT(ObjectExplorerTest, ::Platform::SceneComponent)

    Test1 test1;

    // Logs every leaf key of the instance's test1, one message each, in the order found.
    static void Test();
};

}  // namespace VORKEditor
