/*
 * Appends pacing targets to the run in place, so a second call would add them again.
 */
#include "app/report/Pacing.h"

#include <optional>

namespace Report {

void JudgePacing(CampaignRun& run, const PacingBounds& bounds) {
    for (LocationRun& location : run.locations) {
        location.targets.push_back(PacingTarget::Within("Castle falls", location.summary.fellAfter,
                                                        bounds.fallAtLeast, bounds.fallAtMost,
                                                        "did not fall"));
    }
    // Duration() is measured only when every castle fell; otherwise the target gets no time and
    // carries "did not finish" instead.
    const std::optional<double> whole =
        run.AllFell() ? std::optional<double>(run.Duration()) : std::nullopt;
    run.targets.push_back(
        PacingTarget::AtMost("Whole campaign", whole, bounds.campaignAtMost, "did not finish"));
}

}  // namespace Report
