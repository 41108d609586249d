#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/analytics/AnalSDK.h"
#include "framework/analytics/AppMetricaMetricsHelper.h"
#include "framework/analytics/AppsFlyerHalper.h"
#include "framework/analytics/EventData.h"
#include "framework/analytics/FacebookMetricsHelper.h"
#include "framework/analytics/IMetricsHelper.h"
#include "framework/core/Singleton.h"
#include "platform/core/Log.h"

namespace Metrics {

// Reports named events to the analytics backends an AnalSDK selects, and logs each one. A game
// derives its service T from MetricsService<T>; T::Instance() creates it on first use.
template <class T>
class MetricsService : public VORKEngine::Singletons::Singleton<T> {
public:
    static constexpr AnalSDK ALL_SDK = AnalSDK::Facebook | AnalSDK::AppMetrica | AnalSDK::AppsFlyer;

    void SendEvent(const std::string& eventName, AnalSDK sdk) {
        SendEvent(eventName, EventData{}, sdk);
    }
    void SendEvent(const std::string& eventName, const std::string& key, EventValue data,
                   AnalSDK sdk) {
        SendEvent(eventName, EventData{{key, std::move(data)}}, sdk);
    }
    // Logged whatever sdk is; handed to each backend all of whose bits sdk sets.
    void SendEvent(const std::string& eventName, const EventData& data, AnalSDK sdk) {
        Platform::Log::Message(EventLogText(eventName, data));
        for (const auto& [flag, helper] : helpers) {
            if (HasFlag(sdk, flag)) {
                helper->SendEvent(eventName, data);
            }
        }
    }

    // Every backend flushes, whatever sdk selects: sending buffered events early loses nothing.
    void SendEventsFromBuffer(AnalSDK /*sdk*/) {
        for (const auto& entry : helpers) {
            entry.second->SendEventsFromBuffer();
        }
    }

protected:
    MetricsService() {
        helpers.emplace_back(AnalSDK::Facebook, std::make_unique<FacebookMetricsHelper>());
        helpers.emplace_back(AnalSDK::AppMetrica, std::make_unique<AppMetricaMetricsHelper>());
        helpers.emplace_back(AnalSDK::AppsFlyer, std::make_unique<AppsFlyerHalper>());
    }

    // Each backend under its flag, in the order events reach them.
    std::vector<std::pair<AnalSDK, std::unique_ptr<IMetricsHelper>>> helpers;
};

}  // namespace Metrics
