#pragma once

#include <string>

#include "framework/analytics/EventData.h"

namespace Metrics {

// One analytics backend.
class IMetricsHelper {
public:
    virtual ~IMetricsHelper() = default;

    virtual void SendEvent(const std::string& eventName, const EventData& data) = 0;
    // Sends whatever the backend holds back.
    virtual void SendEventsFromBuffer() = 0;
};

}  // namespace Metrics
