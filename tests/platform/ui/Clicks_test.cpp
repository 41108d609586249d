/*
 * Checks the shared click entry point, which announces an accepted click to its own event before
 * the button's listeners run. One trace collects both kinds of line, so its order shows what was
 * announced, what was delivered and what was dropped. The tests cover refused clicks, clicks made
 * from inside a listener, held live clicks with replay, and listeners that throw.
 */
#include "platform/ui/Clicks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/journal/RunJournal.h"
#include "platform/scene/RunState.h"
#include "platform/ui/Button.h"
#include "tests/platform/ui/Widgets.h"
#include "tests/support/World.h"

namespace {

using Platform::Button;
using Platform::Clicks;

// What happened, in order: "seen <button>" from Clicks::OnClick, "<tag>" from a listener.
struct Trace {
    std::vector<std::string> lines;
    void Seen(Button& button) { lines.push_back("seen " + button.GetSceneObject().Name()); }
};

struct Listener {
    Trace* trace;
    std::string tag;
    // When set, the listener clicks this button while its own click is still being delivered; null
    // ends the chain.
    Button* alsoClick = nullptr;
    void OnClick() {
        trace->lines.push_back(tag);
        if (alsoClick != nullptr) {
            Clicks::Click(*alsoClick);
        }
    }
    void Throw() { throw std::runtime_error("no stock"); }
};

class ClicksTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        buy = &UiTests::Child(nullptr, "Buy").AddComponent<Button>();
        play = &UiTests::Child(nullptr, "Play").AddComponent<Button>();
        buy->OnClick.Add<&Listener::OnClick>(&buyListener);
        play->OnClick.Add<&Listener::OnClick>(&playListener);
        Clicks::OnClick().Add<&Trace::Seen>(&trace);
    }

    Trace trace;
    Listener buyListener{&trace, "bought"};
    Listener playListener{&trace, "played"};
    Button* buy = nullptr;
    Button* play = nullptr;
};

TEST_F(ClicksTest, AnAcceptedClickIsSeenBeforeItsListenersHearItAndIsJournaled) {
    Clicks::Click(*buy);
    play->interactable = false;
    Clicks::Click(*play);
    // Replay respects a refusing button too: Play adds no line, and the journal holds just the
    // click on Buy.
    Clicks::Replay(*play);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"seen Buy", "bought"}));
    EXPECT_EQ(Platform::RunJournal::EntryCount(), 1U);
}

// Such a click is part of the one being delivered: a replay makes it again by replaying that.
TEST_F(ClicksTest, AClickAListenerMakesIsDeliveredButNotSeen) {
    buyListener.alsoClick = play;
    Clicks::Click(*buy);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"seen Buy", "bought", "played"}));
}

TEST_F(ClicksTest, HeldLiveClicksAreDroppedAndReplayedOnesStillReachTheirButtons) {
    Clicks::HoldLiveClicks(true);
    // The nested click on Play gets through during the replay although live clicks are held,
    // because it belongs to the replayed click.
    buyListener.alsoClick = play;
    Clicks::Click(*buy);
    EXPECT_TRUE(trace.lines.empty());
    Clicks::Replay(*buy);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"seen Buy", "bought", "played"}));

    // The reset lets live clicks in again.
    Platform::RunState::Reset();
    Button& fresh = UiTests::Child(nullptr, "Fresh").AddComponent<Button>();
    fresh.OnClick.Add<&Listener::OnClick>(&buyListener);
    buyListener.alsoClick = nullptr;
    trace.lines.clear();
    Clicks::Click(fresh);
    // There is no seen line, because the reset also dropped the subscription made in SetUp.
    EXPECT_EQ(trace.lines, std::vector<std::string>{"bought"});
}

TEST_F(ClicksTest, AListenerThatThrowsIsAWarningAndTheNextClickIsSeenAgain) {
    // Throw subscribes after OnClick, so bought is recorded before the exception becomes a
    // warning.
    buy->OnClick.Add<&Listener::Throw>(&buyListener);
    Clicks::Click(*buy);
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"Click on 'Buy' failed: no stock"});
    // If the failed delivery still counted as running, this click would pass as a nested one and
    // seen Play would be absent.
    Clicks::Click(*play);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"seen Buy", "bought", "seen Play", "played"}));
}

}  // namespace
