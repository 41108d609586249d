#pragma once

namespace Platform {

// Registers the interface toolkit's components, assets and enums, so content can name them.
void RegisterUiTypes();

}  // namespace Platform
