#pragma once

#include <string_view>

#include "platform/core/Event.h"

namespace VORKEngine::StateSystem {

// A text-keyed machine's state requests as (layerName, state). The views are valid during the
// call only.
using StateChangedEvent = Platform::Event<std::string_view, std::string_view>;
using StateChangedHandler = StateChangedEvent::Handler;

}  // namespace VORKEngine::StateSystem
