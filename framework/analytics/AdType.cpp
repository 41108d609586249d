/*
 * Describes the two ad kinds to reflection, pairing each enumerator with its text name.
 */
#include "framework/analytics/AdType.h"

namespace AdsService {

void DescribeEnum(Platform::EnumBuilder<AdType>& t) {
    t.Name("AdsService.AdType")
        .Value("Interstitial", AdType::Interstitial)
        .Value("Rewarded", AdType::Rewarded);
}

}  // namespace AdsService
