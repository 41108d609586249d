/*
 * Describes the analytics backends to reflection as combinable flags, so that Facebook with
 * AppsFlyer is 2 | 8 = 10.
 */
#include "framework/analytics/AnalSDK.h"

namespace Metrics {

void DescribeEnum(Platform::EnumBuilder<AnalSDK>& t) {
    t.Name("Metrics.AnalSDK")
        .Flags()
        .Value("Nothing", AnalSDK::Nothing)
        .Value("Facebook", AnalSDK::Facebook)
        .Value("AppMetrica", AnalSDK::AppMetrica)
        .Value("AppsFlyer", AnalSDK::AppsFlyer);
}

}  // namespace Metrics
