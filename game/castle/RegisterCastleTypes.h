#pragma once

// Registers the castle, its door and its destruction, so content can name them.
void RegisterCastleTypes();
