#pragma once

#include <cstddef>
#include <vector>

#include "game/army/Ram.h"
#include "game/regions/GameRegion2D.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

// Brings the army that fought the last siege back to the start of the next one: carriers let
// go of the ram, the ram stands in the middle of the spawn region, and every unit stands at a
// random point of it with the first order a unit fielded there gets (rammers take the ram, the
// others attack the castle), whatever it was doing or had still waiting.
//
// The first `count` entries of units are the ones brought back; units made while it runs
// (an order may wake something that joins the list) are not. Objects without an order machine
// stay where they are. Without a spawn region nobody moves, though the orders are given.
void ReturnArmy(const std::vector<Platform::Ref<Platform::SceneObject>>& units, size_t count,
                Ram& ram, Platform::SceneObject* castle, GameRegion2D* spawn);
