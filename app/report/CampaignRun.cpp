/*
 * Builds pacing targets and works out a campaign's length and outcome from its stored locations.
 */
#include "app/report/CampaignRun.h"

#include <algorithm>
#include <utility>

namespace Report {

PacingTarget PacingTarget::Within(std::string label, std::optional<double> measured, double atLeast,
                                  double atMost, std::string whenMissing) {
    return {std::move(label), measured, std::move(whenMissing), atLeast, atMost};
}

PacingTarget PacingTarget::AtMost(std::string label, std::optional<double> measured, double atMost,
                                  std::string whenMissing) {
    // atLeast keeps its default of minus infinity, so a low measure cannot fail this target.
    PacingTarget target;
    target.label = std::move(label);
    target.measured = measured;
    target.whenMissing = std::move(whenMissing);
    target.atMost = atMost;
    return target;
}

bool PacingTarget::Passed() const {
    // With bounds 60 and 90, 90.0 passes and 90.5 fails; a missing measure gives false before it
    // is read.
    return measured && *measured >= atLeast && *measured <= atMost;
}

double CampaignRun::Duration() const {
    if (locations.empty()) {
        return 0.0;
    }
    const LocationRun& last = locations.back();
    // Gaps between locations count: starts at 10 and 100, the last lasting 50, give 140.
    return last.startTime + last.duration - locations.front().startTime;
}

bool CampaignRun::AllFell() const {
    // std::all_of is true for an empty range, hence the separate test.
    return !locations.empty() &&
           std::all_of(locations.begin(), locations.end(), [](const LocationRun& location) {
               return location.summary.fellAfter.has_value();
           });
}

}  // namespace Report
