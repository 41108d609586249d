#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/CampaignLog.h"
#include "app/SceneComponents.h"
#include "app/report/Pacing.h"
#include "framework/units/HealthComponent.h"
#include "game/castle/Castle.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "platform/content/Content.h"
#include "platform/scene/Time.h"
#include "tests/app/AuthoredContentTest.h"
#include "tests/app/MenuPick.h"

namespace {

// The designers' bounds, as the balance report judges them.
const Report::PacingBounds kPacing;
// The first castle falls to the starting army within this.
constexpr float kUnaided = 180.0F;

using CampaignPacingTest = AppTests::AuthoredContentTest;

// The shipped campaign, played once through by the autoplay: no castle falls so fast that the
// upgrades mean nothing or so slowly that the player waits, and the whole campaign is a
// quarter of an hour of play at most.
TEST_F(CampaignPacingTest, EveryCastleFallsInItsTimeAndTheCampaignInAQuarterOfAnHour) {
    Platform::Scene& scene = Platform::Content::LoadScene("scenes/Main");
    const size_t locations = App::ComponentsInScene<Location>(scene).size();
    ASSERT_GT(locations, 0U);
    App::Autoplay autoplay(scene);
    App::CampaignLog log(scene);
    std::vector<App::SiegeRecord> sieges;
    const auto campaign = static_cast<float>(kPacing.campaignAtMost);
    while (static_cast<size_t>(log.Won()) < locations && Platform::Time::Now() < campaign) {
        autoplay.BeforeFrame();
        Frame();
        log.AfterFrame();
        if (std::optional<App::SiegeRecord> siege = log.TakeFinished()) {
            sieges.push_back(*siege);
        }
    }
    EXPECT_LT(Platform::Time::Now(), campaign);
    ASSERT_EQ(sieges.size(), locations);
    for (const App::SiegeRecord& siege : sieges) {
        SCOPED_TRACE(siege.name);
        ASSERT_TRUE(siege.fell);
        const double fell = *siege.fell - siege.started;
        EXPECT_GE(fell, kPacing.fallAtLeast);
        EXPECT_LE(fell, kPacing.fallAtMost);
        RecordProperty(siege.name + " falls after", std::to_string(fell));
    }
}

// Played without a purchase, the first castle still falls: the starting army can win.
TEST_F(CampaignPacingTest, TheFirstCastleFallsToTheStartingArmy) {
    Platform::Content::LoadScene("scenes/Main");
    Frame();
    AppTests::PickTheFirstLocation();
    const Location* first = LocationManager::Instance().Current();
    ASSERT_NE(first, nullptr);
    const VORKEngine::HealthComponent& castle = *first->Castle()->Health();
    const float started = Platform::Time::Now();
    while (!castle.IsDead() && Platform::Time::Now() - started < kUnaided) {
        Frame();
    }
    EXPECT_TRUE(castle.IsDead());
    RecordProperty("falls unaided after", std::to_string(Platform::Time::Now() - started));
}

}  // namespace
