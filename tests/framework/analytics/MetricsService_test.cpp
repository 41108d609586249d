/*
 * Checks that the metrics service logs an event and passes it to the backends chosen by flags.
 * RecordedMetrics replaces each backend with a Recorder, and the recorders write to one shared
 * list, so the order of delivery across backends can be compared. PlainMetrics leaves the backends
 * as they were built, to check their classes and order. The service is reached through Instance(),
 * so the fixture empties the list before each test.
 */
#include "framework/analytics/MetricsService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/analytics/AnalSDK.h"
#include "framework/analytics/AppMetricaMetricsHelper.h"
#include "framework/analytics/AppsFlyerHalper.h"
#include "framework/analytics/FacebookMetricsHelper.h"
#include "framework/analytics/IMetricsHelper.h"
#include "framework/core/Singleton.h"
#include "tests/support/World.h"

using Metrics::AnalSDK;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace MetricsTests {

std::string NameOf(AnalSDK sdk) {
    switch (sdk) {
        case AnalSDK::Facebook:
            return "Facebook";
        case AnalSDK::AppMetrica:
            return "AppMetrica";
        case AnalSDK::AppsFlyer:
            return "AppsFlyer";
        default:
            return "?";
    }
}

// Writes down what reaches it as "Backend: event {key=value ...}" or "Backend: flush".
class Recorder : public Metrics::IMetricsHelper {
public:
    Recorder(AnalSDK sdk, std::vector<std::string>& deliveries)
        : sdk_(sdk), deliveries_(deliveries) {}

    // Entries are written in the order given, with ";" after each one, the last included: one
    // entry k=3 reads "Facebook: e {k=3;}" and no data reads "{}".
    void SendEvent(const std::string& eventName, const Metrics::EventData& data) override {
        std::string text = NameOf(sdk_) + ": " + eventName + " {";
        for (const auto& [key, value] : data) {
            text += key + "=" + value.ToString() + ";";
        }
        deliveries_.push_back(text + "}");
    }
    void SendEventsFromBuffer() override { deliveries_.push_back(NameOf(sdk_) + ": flush"); }

private:
    AnalSDK sdk_;
    // Borrowed from the service that owns this recorder, which must outlive any call made on it.
    std::vector<std::string>& deliveries_;
};

// A game's service whose backends are recorders.
class RecordedMetrics : public Metrics::MetricsService<RecordedMetrics> {
    // Lets the singleton base reach the private constructor.
    friend VORKEngine::Singletons::Singleton<RecordedMetrics>;
    RecordedMetrics() {
        // The base class has filled the list by now, so only the helpers are swapped; the flags
        // and the order stay those of the real service.
        for (auto& [sdk, helper] : helpers) {
            helper = std::make_unique<Recorder>(sdk, deliveries);
        }
    }

public:
    std::vector<std::string> deliveries;
};

// A game's service as the framework builds it.
class PlainMetrics : public Metrics::MetricsService<PlainMetrics> {
public:
    const auto& Helpers() const { return helpers; }
};

class MetricsServiceTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RecordedMetrics::Instance().deliveries.clear();
    }

    // Runs while the fixture is constructed, so the service exists before SetUp uses it.
    RecordedMetrics& metrics = RecordedMetrics::Instance();
};

TEST_F(MetricsServiceTest, EventsAreLoggedAndReachTheBackendsAllOfWhoseBitsAreSet) {
    // 2 + 4 + 8: the three backend bits without Nothing, which is a bit of its own with the value
    // 1.
    EXPECT_EQ(static_cast<int32_t>(RecordedMetrics::ALL_SDK), 14);
    struct Case {
        AnalSDK sdk;
        std::vector<std::string> reached;
    };
    // AppMetrica | Nothing is 4 | 1 = 5, which holds the whole AppMetrica bit and so reaches that
    // backend. Nothing alone and an empty mask are different values, and neither reaches a
    // backend.
    const std::vector<Case> cases = {
        {RecordedMetrics::ALL_SDK,
         {"Facebook: e {k=3;}", "AppMetrica: e {k=3;}", "AppsFlyer: e {k=3;}"}},
        {AnalSDK::AppsFlyer | AnalSDK::Facebook, {"Facebook: e {k=3;}", "AppsFlyer: e {k=3;}"}},
        {AnalSDK::AppMetrica | AnalSDK::Nothing, {"AppMetrica: e {k=3;}"}},
        {AnalSDK::Nothing, {}},
        {AnalSDK{}, {}},
    };
    for (const Case& c : cases) {
        // Both records grow with each event, so they are emptied to leave only this case's output.
        metrics.deliveries.clear();
        log.Clear();
        metrics.SendEvent("e", "k", 3, c.sdk);
        const int32_t sdk = static_cast<int32_t>(c.sdk);
        EXPECT_EQ(metrics.deliveries, c.reached) << sdk;
        // The event is logged once whatever the mask, even when no backend receives it.
        EXPECT_THAT(log.Messages(), ElementsAre("Event: e\r\n-> k: 3\r\n")) << sdk;
    }
}

TEST_F(MetricsServiceTest, EventsWithoutDataOrWithManyEntriesKeepTheirOrder) {
    metrics.SendEvent("start", AnalSDK::Facebook);
    metrics.SendEvent("level", {{"number", 4}, {"castle", "stone"}, {"won", true}},
                      AnalSDK::AppMetrica);
    EXPECT_THAT(
        metrics.deliveries,
        ElementsAre("Facebook: start {}", "AppMetrica: level {number=4;castle=stone;won=true;}"));
    EXPECT_THAT(
        log.Messages(),
        ElementsAre("Event: start\r\n",
                    "Event: level\r\n-> number: 4\r\n-> castle: stone\r\n-> won: true\r\n"));
}

TEST_F(MetricsServiceTest, FlushingAsksEveryBackendWhateverTheFlags) {
    // Nothing would keep an event from every backend, but a flush still reaches all three and
    // leaves no log message.
    metrics.SendEventsFromBuffer(AnalSDK::Nothing);
    EXPECT_THAT(metrics.deliveries,
                ElementsAre("Facebook: flush", "AppMetrica: flush", "AppsFlyer: flush"));
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(MetricsServiceTest, TheServiceIsCreatedOnceWithTheThreeBackendsInOrder) {
    PlainMetrics& plain = PlainMetrics::Instance();
    EXPECT_EQ(&PlainMetrics::Instance(), &plain);
    const auto& helpers = plain.Helpers();
    // Stops the test on a wrong size, because the indexing below would read past the end.
    ASSERT_EQ(helpers.size(), 3U);
    EXPECT_EQ(helpers[0].first, AnalSDK::Facebook);
    // typeid of the dereferenced pointer gives the class of the object itself, so a class derived
    // from the expected one would fail too.
    EXPECT_EQ(typeid(*helpers[0].second), typeid(Metrics::FacebookMetricsHelper));
    EXPECT_EQ(helpers[1].first, AnalSDK::AppMetrica);
    EXPECT_EQ(typeid(*helpers[1].second), typeid(Metrics::AppMetricaMetricsHelper));
    EXPECT_EQ(helpers[2].first, AnalSDK::AppsFlyer);
    EXPECT_EQ(typeid(*helpers[2].second), typeid(Metrics::AppsFlyerHalper));

    // The real backends take events and flushes and send nothing anywhere.
    plain.SendEvent("e", "k", 1, PlainMetrics::ALL_SDK);
    plain.SendEventsFromBuffer(PlainMetrics::ALL_SDK);
    EXPECT_THAT(log.Messages(), ElementsAre("Event: e\r\n-> k: 1\r\n"));
}

}  // namespace MetricsTests
