/*
 * Registers the type's name for reflection and describes no fields.
 */
#include "framework/analytics/AdManager.h"

void AdManager::Describe(Platform::TypeBuilder<AdManager>& t) {
    t.Name("AdManager");
}
