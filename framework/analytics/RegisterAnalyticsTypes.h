#pragma once

namespace VORKEngine {

// Registers the analytics library's components and enumerations, so content and tools can name
// them.
void RegisterAnalyticsTypes();

}  // namespace VORKEngine
