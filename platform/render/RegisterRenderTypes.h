#pragma once

namespace Platform {

// Registers the rendering components and assets, so content can name them.
void RegisterRenderTypes();

}  // namespace Platform
