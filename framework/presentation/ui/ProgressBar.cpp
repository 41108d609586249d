/*
 * Registers the type name and its one field, value, for reflection.
 */
#include "framework/presentation/ui/ProgressBar.h"

namespace VORKEngine::UI {

void ProgressBar::Describe(Platform::TypeBuilder<ProgressBar>& t) {
    t.Name("VORKEngine.UI.ProgressBar").Field<&ProgressBar::value>("value");
}

}  // namespace VORKEngine::UI
