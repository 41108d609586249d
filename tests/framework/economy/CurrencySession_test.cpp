/*
 * Checks that a currency session stores an amount and tells its listeners about each change. The
 * fixture subscribes two handlers of one ChangeLog, and each writes down the amount it can read
 * from the sender during the call. Comparing the log with the expected lines therefore proves the
 * order of the listeners, the number of notifications and that the amount is stored first.
 */
#include "framework/economy/CurrencySession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/economy/CurrencyType.h"
#include "platform/content/DataAsset.h"
#include "tests/support/World.h"

namespace {

using VORKEngine::CurrencySession;
using VORKEngine::CurrencyType;

// Records what each change let its listeners see.
struct ChangeLog {
    void First(CurrencySession& sender, bool isShowAnim) {
        // std::to_string writes a double with six decimals, hence texts such as "1500.000000" in
        // the expectations.
        seen.push_back("first " + std::to_string(sender.Quantity()) + (isShowAnim ? " anim" : ""));
        senders.push_back(&sender);
    }
    void Second(CurrencySession& sender, bool /*isShowAnim*/) {
        seen.push_back("second " + std::to_string(sender.Quantity()));
    }
    std::vector<std::string> seen;
    std::vector<CurrencySession*> senders;
};

class CurrencySessionTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        gold = &Platform::DataAsset::CreateInstance<CurrencyType>();
        // Built directly instead of through the currency's GetSession, so the test owns this
        // session alone.
        session = std::make_unique<CurrencySession>(*gold);
        session->OnChanged.Add<&ChangeLog::First>(&log);
        // Added after First, and expected after it in every pair of log lines.
        session->OnChanged.Add<&ChangeLog::Second>(&log);
    }

    CurrencyType* gold = nullptr;
    std::unique_ptr<CurrencySession> session;
    ChangeLog log;
};

TEST_F(CurrencySessionTest, StartsAtZeroForItsCurrency) {
    EXPECT_EQ(session->Quantity(), 0.0);
    EXPECT_EQ(session->Type(), gold);
}

TEST_F(CurrencySessionTest, EveryChangeNotifiesInOrderOnceTheAmountIsStored) {
    session->SetValue(1500.0, false);
    session->AddValue(0.25, true);
    session->RemoveValue(500.0, false);
    // These amounts are exact in binary, so 1500 + 0.25 - 500 can be compared without a tolerance.
    EXPECT_EQ(session->Quantity(), 1000.25);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"first 1500.000000", "second 1500.000000",
                                                  "first 1500.250000 anim", "second 1500.250000",
                                                  "first 1000.250000", "second 1000.250000"}));
    // Three entries for three changes, because only First records the sender.
    EXPECT_EQ(log.senders, (std::vector<CurrencySession*>(3, session.get())));
}

TEST_F(CurrencySessionTest, AddingNothingStillNotifiesOnce) {
    session->SetValue(7.0, false);
    // Drops the lines from SetValue, leaving just those of the call under test.
    log.seen.clear();
    session->AddValue(0.0, false);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"first 7.000000", "second 7.000000"}));
}

TEST_F(CurrencySessionTest, RemovingMoreThanIsHeldGoesNegative) {
    session->SetValue(10.0, false);
    log.seen.clear();
    session->RemoveValue(25.5, false);
    // The balance isn't clamped at zero: 10 - 25.5 = -15.5.
    EXPECT_EQ(session->Quantity(), -15.5);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"first -15.500000", "second -15.500000"}));
}

}  // namespace
