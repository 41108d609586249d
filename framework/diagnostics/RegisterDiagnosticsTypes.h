#pragma once

namespace VORKEngine {

// Registers the diagnostics library's components and fixtures, so content can name them.
void RegisterDiagnosticsTypes();

}  // namespace VORKEngine
