#pragma once

// Registers the regions, contact relays and particle starter, so content can name them.
void RegisterRegionTypes();
