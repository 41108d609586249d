/*
 * Registers the canvas settings content can author, with the reference resolution marked by a
 * Positive attribute.
 */
#include "platform/ui/Canvas.h"
#include "platform/reflection/Attributes.h"

namespace Platform {

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Name("Platform.Canvas")
        .Module("Platform")
        .Field<&Canvas::referenceResolution>("referenceResolution", Visibility::Public, Positive())
        .Field<&Canvas::sortOrder>("sortOrder");
}

}  // namespace Platform
