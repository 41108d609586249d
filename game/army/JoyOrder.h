#pragma once

#include "framework/behaviour/Order.h"

// Celebrate. Nobody completes it: the unit celebrates until another order replaces it.
class JoyOrder : public VORKEngine::OrderSystem::Order {};
