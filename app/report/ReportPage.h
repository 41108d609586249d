#pragma once

#include <string>

#include "app/report/CampaignRun.h"

namespace Report {

// The campaign as one page that needs nothing else to be read: no scripts, no links out, the
// style and the plots (inline SVG) inside. It parses as XML too. First the campaign (its pacing
// targets, every location's among them, and a table of the locations), then each location: its
// plot, summary, targets and purchases. Pass and fail say so in words as well as colour.
std::string ReportPage(const CampaignRun& run);

// Writes the page; false, with "cannot write the balance report 'PATH' (reason)" in error, when
// any write or the close fails.
bool WriteReport(const std::string& path, const CampaignRun& run, std::string& error);

}  // namespace Report
