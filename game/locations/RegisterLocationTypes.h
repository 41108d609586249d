#pragma once

// Registers the locations and their manager, so content can name them.
void RegisterLocationTypes();
