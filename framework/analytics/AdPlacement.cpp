/*
 * Gives the reflection system a text name for each ad placement, so the enumerators can be matched
 * by name. A value added to the enum needs its own entry here.
 */
#include "framework/analytics/AdPlacement.h"

namespace AdsService {

void DescribeEnum(Platform::EnumBuilder<AdPlacement>& t) {
    t.Name("AdsService.AdPlacement")
        .Value("None", AdPlacement::None)
        .Value("Upgrade", AdPlacement::Upgrade)
        .Value("SwitchCastle", AdPlacement::SwitchCastle)
        .Value("Boost", AdPlacement::Boost)
        .Value("BonusCartCoins", AdPlacement::BonusCartCoins)
        .Value("Shop", AdPlacement::Shop)
        .Value("ClaimX3", AdPlacement::ClaimX3)
        .Value("Debug", AdPlacement::Debug);
}

}  // namespace AdsService
