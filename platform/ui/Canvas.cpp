#include "platform/ui/Canvas.h"

namespace Platform {

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Name("Platform.Canvas")
        .Module("Platform")
        .Field<&Canvas::referenceResolution>("referenceResolution")
        .Field<&Canvas::sortOrder>("sortOrder");
}

}  // namespace Platform
