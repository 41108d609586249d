#pragma once

#include <string_view>

#include "app/report/CampaignRun.h"
#include "app/report/Markup.h"

namespace Report {

// The series a location plot draws, by the class (and id suffix) of its line: "health",
// "currency", "army", "dps".
inline constexpr std::string_view kSeriesKeys[] = {"health", "currency", "army", "dps"};

// The location's four series over its game time as an inline SVG of four panels stacked over one
// time axis, each with its own value axis: castle health (0 to 100 %), currency, army size and
// damage per second. Each purchase is a dashed line down through the panels (class "purchase")
// under a numbered mark in a row above them, shared by purchases close together; the castle's
// fall is a solid line (class "fall"). Element ids start with idPrefix.
void DrawLocationPlot(Markup& page, const LocationRun& location, std::string_view idPrefix);

}  // namespace Report
