/*
 * Registers the content check attribute with reflection under its qualified name and module.
 */
#include "platform/content/ContentCheckAttribute.h"

namespace Platform {

void ContentCheckAttribute::Describe(TypeBuilder<ContentCheckAttribute>& type) {
    type.Name("Platform.ContentCheckAttribute").Module("Platform");
}

}  // namespace Platform
