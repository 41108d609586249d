#pragma once

// Registers the level flow: the game manager, the army's march, the income, the castle's
// entry trigger and the king, so content can name them.
void RegisterFlowTypes();
