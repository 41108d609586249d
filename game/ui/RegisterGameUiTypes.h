#pragma once

// Registers the game's own screens and widgets, so content can name them.
void RegisterGameUiTypes();
