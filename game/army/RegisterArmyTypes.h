#pragma once

// Registers the ram, the units, their weapons and the celebration, so content can name them.
void RegisterArmyTypes();
