#pragma once

// Registers the game's own components and assets, so content can name them.
void RegisterGameTypes();
