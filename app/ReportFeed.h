#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "app/CampaignLog.h"
#include "app/report/RunSampler.h"
#include "framework/economy/UpgradeSession.h"

namespace App {

// Feeds a headless run to the balance report: a location opened at each siege's start, a frame
// after every frame, each purchase as its upgrade's level rises.
class ReportFeed {
public:
    explicit ReportFeed(std::string runName);
    ~ReportFeed();
    ReportFeed(const ReportFeed&) = delete;
    ReportFeed& operator=(const ReportFeed&) = delete;

    void AfterFrame(const CampaignLog& log);
    // The run's report with the campaign's pacing judged; false, with the reason, when the page
    // cannot be written.
    bool Write(const std::string& path, std::string& error);

private:
    void OnUpgradeChanged(VORKEngine::UpgradeSession& session);

    Report::RunSampler sampler_;
    // The siege the sampler has open, by its place and start.
    int32_t openNumber_ = 0;
    float openStarted_ = -1.0F;
    std::unordered_map<const VORKEngine::UpgradeSession*, int32_t> levels_;
};

}  // namespace App
