#pragma once

namespace VORKEngine {

// Registers the economy library's components and assets, so content can name them.
void RegisterEconomyTypes();

}  // namespace VORKEngine
