/*
 * Describes Test2 for reflection and has each default-constructed one name its own type in the
 * type field.
 */
#include "framework/diagnostics/Test2.h"

namespace VORKEditor {

void Test2::Describe(Platform::TypeBuilder<Test2>& t) {
    t.Name("VORKEditor.Test2")
        .Serializable()
        .Field<&Test2::amogus>("amogus")
        .Field<&Test2::type>("type")
        .Field<&Test2::text>("text")
        .Field<&Test2::vector3>("vector3");
}

Test2::Test2() : type(Platform::TypeOf<Test2>()) {}

}  // namespace VORKEditor
