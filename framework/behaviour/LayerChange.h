#pragma once

#include <string_view>

#include "framework/behaviour/LayerData.h"
#include "framework/behaviour/StateTable.h"

namespace VORKEngine::StateSystem {

// What the current and the old state of a layer found in the table. Kept with the layer and
// handed on as the states move, so a change looks up only the state it enters, and not even
// that when it goes back to the state just left (move, attack, move).
struct LayerFinds {
    TextStateTable::Found current;
    TextStateTable::Found old;
};

// Moves one layer of a text-keyed machine to `state`: the steps that follow the change event.
// Nothing happens when `state` is already current. Otherwise the current state's post runs,
// the state becomes current and its pre runs. A change asked for from inside those pre
// callbacks runs to its end at once; one asked for from inside the post callbacks only
// retargets the change in progress (`leaving` marks that phase), since running it in full
// would leave the same state twice and the outer change would then enter "None".
void ChangeLayerState(LayerData& layer, bool& leaving, LayerFinds& finds, std::string_view state,
                      const TextStateTable& states);

}  // namespace VORKEngine::StateSystem
