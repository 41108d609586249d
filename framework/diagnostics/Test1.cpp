/*
 * Describes Test1's fields for reflection and marks it serialisable, the mark by which
 * TypeExplorer follows a field of such a type.
 */
#include "framework/diagnostics/Test1.h"

namespace VORKEditor {

void Test1::Describe(Platform::TypeBuilder<Test1>& t) {
    t.Name("VORKEditor.Test1")
        .Serializable()
        .Field<&Test1::a>("a")
        .Field<&Test1::b>("b")
        .Field<&Test1::text>("text")
        .Field<&Test1::test2>("test2")
        .Field<&Test1::vector3>("vector3")
        .Field<&Test1::color>("color")
        .Field<&Test1::doublex>("doublex");
}

}  // namespace VORKEditor
