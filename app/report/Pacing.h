#pragma once

#include "app/report/CampaignRun.h"

namespace Report {

// The pacing the designers tune for, in seconds of game time.
struct PacingBounds {
    double fallAtLeast = 45.0;
    double fallAtMost = 150.0;
    double campaignAtMost = 900.0;
};

// Adds to each location the target of its castle's fall time, and to the campaign the target of
// its whole time, which is met only when every castle fell in it.
void JudgePacing(CampaignRun& run, const PacingBounds& bounds);

}  // namespace Report
