#pragma once

namespace VORKEngine {

// Registers the presentation library's components and assets, so content can name them.
void RegisterPresentationTypes();

}  // namespace VORKEngine
