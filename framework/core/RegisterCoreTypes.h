#pragma once

namespace VORKEngine {

// Registers the core library's components, assets and attributes, so content can name them.
void RegisterCoreTypes();

}  // namespace VORKEngine
