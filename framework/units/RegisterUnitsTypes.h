#pragma once

namespace VORKEngine {

// Registers the units library's components, assets and attributes, so content can name them.
void RegisterUnitsTypes();

}  // namespace VORKEngine
