#pragma once

#include "framework/behaviour/Order.h"
#include "platform/core/Ref.h"

class Ram;

// Go to a free carrying point of the ram and carry it.
class TakeRamOrder : public VORKEngine::OrderSystem::Order {
public:
    explicit TakeRamOrder(Platform::Ref<Ram> traget) : traget(traget) {}

    Platform::Ref<Ram> traget;
};
