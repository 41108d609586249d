/*
 * Registers the component's type name for reflection, with no fields.
 */
#include "framework/presentation/ui/MainMenu.h"

namespace VORKEngine {

void MainMenu::Describe(Platform::TypeBuilder<MainMenu>& t) {
    t.Name("VORKEngine.MainMenu");
}

}  // namespace VORKEngine
