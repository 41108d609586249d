/*
 * Registers the reflected name of FPSCounter, which has no fields to describe.
 */
#include "framework/diagnostics/FPSCounter.h"

namespace VORKEngine::Debuging {

void FPSCounter::Describe(Platform::TypeBuilder<FPSCounter>& t) {
    t.Name("VORKEngine.Debuging.FPSCounter");
}

}  // namespace VORKEngine::Debuging
