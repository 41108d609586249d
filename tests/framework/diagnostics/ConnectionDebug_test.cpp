/*
 * Checks the text ConnectionDebug shows for a network reachability value, first by calling
 * ShowReachability directly and then by letting a frame run. Both tests build the component
 * through CreateStatus, which puts "before" in the label so that a label nobody wrote can be told
 * from a written one.
 */
#include "framework/diagnostics/ConnectionDebug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Network.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "tests/support/World.h"

using Platform::NetworkReachability;
using VORKEngine::Debuging::ConnectionDebug;

namespace {

class ConnectionDebugTest : public Tests::WorldTest {
protected:
    ConnectionDebug& CreateStatus() {
        Platform::SceneObject& object = Platform::SceneObject::Create("Connection");
        ConnectionDebug& status = object.AddComponent<ConnectionDebug>();
        status.statusText = object.AddComponent<Platform::Text>();
        status.statusText->text = "before";
        return status;
    }
};

TEST_F(ConnectionDebugTest, EachReachabilityHasItsTextAndAnyOtherValueLeavesTheLabel) {
    struct Case {
        NetworkReachability reachability;
        const char* shown;
    };
    const Case cases[] = {
        {NetworkReachability::NotReachable, "Not Reachable."},
        {NetworkReachability::ViaCarrierData, "Reachable via carrier data network."},
        {NetworkReachability::ViaLocalAreaNetwork, "Reachable via Local Area Network."},
        {static_cast<NetworkReachability>(7), "before"},
    };
    // A new object for each case starts again from "before", so the row with value 7 cannot pass
    // or fail on text from an earlier row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ConnectionDebug& status = CreateStatus();
        status.ShowReachability(c.reachability);
        EXPECT_EQ(status.statusText->text, c.shown);
    }
}

TEST_F(ConnectionDebugTest, EveryFrameShowsTheHostsReachability) {
    const ConnectionDebug& status = CreateStatus();
    Frame();
    // The answer depends on the machine running the test, so either text passes, while a label
    // still at "before" fails.
    EXPECT_THAT(status.statusText->text,
                testing::AnyOf("Not Reachable.", "Reachable via Local Area Network."));
}

}  // namespace
