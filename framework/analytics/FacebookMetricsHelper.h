#pragma once

#include <string>

#include "framework/analytics/EventData.h"
#include "framework/analytics/IMetricsHelper.h"

namespace Metrics {

// The Facebook adapter. The game links no analytics library, so events and flush requests end here.
class FacebookMetricsHelper final : public IMetricsHelper {
public:
    void SendEvent(const std::string& /*eventName*/, const EventData& /*data*/) override {}
    void SendEventsFromBuffer() override {}
};

}  // namespace Metrics
