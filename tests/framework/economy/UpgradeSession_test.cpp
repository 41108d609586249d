/*
 * Checks the session that holds an upgrade's level and buys the next one with currency. Tests make
 * an upgrade with MakeUpgrade, fund the currency's session, then call BuyUp, Up or SetLevel and
 * read back level, price, balance and modifiers. An upgrade session listens to its currency, so a
 * payment is itself a change that makes it announce whether the next level can be bought.
 * PurchaseLog records the order of those events, and a journal log records what a purchase writes
 * down.
 */
#include "framework/economy/UpgradeSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/economy/CurrencyType.h"
#include "framework/economy/UpgradeSystem.h"
#include "platform/content/DataAsset.h"
#include "platform/core/Errors.h"
#include "tests/framework/economy/UpgradeWorld.h"
#include "tests/support/World.h"
#include "tests/support/recording/JournalLog.h"

namespace {

using UpgradeTests::MakeUpgrade;
using VORKEngine::CurrencySession;
using VORKEngine::CurrencyType;
using VORKEngine::Upgrade;
using VORKEngine::UpgradeSession;

// Writes down every event a purchase raises, with the level the session had at that moment.
class PurchaseLog {
public:
    explicit PurchaseLog(UpgradeSession& session, CurrencySession& money)
        : session_(session), money_(money) {
        // Listeners are called in the order they were added. The upgrade session began listening
        // to the currency when it was made, before this log, so its "can" or "cannot" comes ahead
        // of "currency" in the events.
        money_.OnChanged.Add<&PurchaseLog::Currency>(this);
        session_.OnChanged.Add<&PurchaseLog::Changed>(this);
        // This event is static and shared by all upgrade sessions, so the log would also hear
        // level changes of other upgrades.
        UpgradeSession::OnOneChanged.Add<&PurchaseLog::OneChanged>(this);
        session_.OnCanBeBuyed.Add<&PurchaseLog::CanBeBuyed>(this);
        session_.OnCannotBeBuyed.Add<&PurchaseLog::CannotBeBuyed>(this);
    }
    // The events hold this object's address, and the static one outlives the test, so every
    // subscription must be removed here.
    ~PurchaseLog() {
        money_.OnChanged.Remove<&PurchaseLog::Currency>(this);
        session_.OnChanged.Remove<&PurchaseLog::Changed>(this);
        UpgradeSession::OnOneChanged.Remove<&PurchaseLog::OneChanged>(this);
        session_.OnCanBeBuyed.Remove<&PurchaseLog::CanBeBuyed>(this);
        session_.OnCannotBeBuyed.Remove<&PurchaseLog::CannotBeBuyed>(this);
    }
    // The subscriptions point at one particular object; a copy would have none of its own.
    PurchaseLog(const PurchaseLog&) = delete;
    PurchaseLog& operator=(const PurchaseLog&) = delete;

    std::vector<std::string> events;

private:
    void Note(const std::string& what) {
        // The level is read during the event, which shows whether a handler ran before or after
        // the level moved.
        events.push_back(what + " " + std::to_string(session_.Level()));
    }
    void Currency(CurrencySession& /*sender*/, bool /*isShowAnim*/) { Note("currency"); }
    void Changed(UpgradeSession& /*sender*/) { Note("changed"); }
    void OneChanged(UpgradeSession& /*sender*/) { Note("one changed"); }
    void CanBeBuyed(UpgradeSession& /*sender*/) { Note("can"); }
    void CannotBeBuyed(UpgradeSession& /*sender*/) { Note("cannot"); }

    // Both sessions must outlive the log, because its destructor unsubscribes from them.
    UpgradeSession& session_;
    CurrencySession& money_;
};

class UpgradeSessionTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        gold = &Platform::DataAsset::CreateInstance<CurrencyType>();
        money = gold->GetSession();
    }

    CurrencyType* gold = nullptr;
    std::shared_ptr<CurrencySession> money;
};

TEST_F(UpgradeSessionTest, BuysLevelByLevelUpToTheMaximumWithoutChargingTheFirstPrice) {
    Upgrade& upgrade = MakeUpgrade(*gold, {1, 2, 3}, {1000, 100, 250});
    std::shared_ptr<UpgradeSession> session = upgrade.GetSession();
    // The first price is 1000 as well, so charging it would empty the balance at once. The
    // expected course is 1000 - 100 = 900, then 900 - 250 = 650.
    money->SetValue(1000, false);
    const struct {
        int32_t level;
        double nextPrice;
        bool isMax;
        double moneyLeft;
    } steps[] = {{0, 100, false, 1000}, {1, 250, false, 900}, {2, 0, true, 650}};
    for (const auto& step : steps) {
        EXPECT_EQ(session->Level(), step.level);
        // The level shown to players counts from 1, the stored one from 0.
        EXPECT_EQ(session->visualLEvel(), step.level + 1);
        EXPECT_EQ(session->GetNextLevelPrice(), step.nextPrice);
        EXPECT_EQ(session->IsMax(), step.isMax);
        EXPECT_EQ(money->Quantity(), step.moneyLeft);
        // Also moves the loop on: a successful purchase leads to the state in the next row, and
        // the last row expects a refusal.
        EXPECT_EQ(session->BuyUp(), !step.isMax) << "level " << step.level;
    }
    EXPECT_EQ(session->Level(), 2);
    EXPECT_EQ(money->Quantity(), 650);
    // Buying raises the level within the same session and doesn't replace it.
    EXPECT_EQ(upgrade.GetSession(), session);
}

TEST_F(UpgradeSessionTest, APurchaseIsHeardAsPaymentAtTheOldLevelThenTheLevelChange) {
    Upgrade& upgrade = MakeUpgrade(*gold, {1, 2, 3}, {0, 100, 250});
    std::shared_ptr<UpgradeSession> session = upgrade.GetSession();
    money->SetValue(100, false);
    // Created after the money is set, so the funding isn't among the events.
    PurchaseLog log(*session, *money);
    ASSERT_TRUE(session->BuyUp());
    // Paying 100 out of 100 leaves 0 while the level is still 0, so the session first announces
    // "cannot". The level moves only after the payment, and the session's own event comes before
    // the shared one.
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"cannot 0", "currency 0", "changed 1", "one changed 1"}));
}

TEST_F(UpgradeSessionTest, APurchaseIsJournaledAsThePricePaidTheAmountLeftAndTheNewLevel) {
    Upgrade& upgrade = MakeUpgrade(*gold, {1, 2, 3}, {0, 100, 250});
    upgrade.Name("Speed");
    gold->Name("Gold");
    std::shared_ptr<UpgradeSession> session = upgrade.GetSession();
    money->SetValue(120, false);
    Tests::EventLog log;
    // Starts after the money is set, so the first entry is the purchase. The currency entry then
    // shows what is left, 120 - 100 = 20.
    const Tests::JournalLog journal(log);
    ASSERT_TRUE(session->BuyUp());
    // 20 is less than the next price, 250. The refusal adds no journal entry.
    EXPECT_FALSE(session->BuyUp());
    // Setting a level directly is journaled as a level only, with no purchase or currency entry.
    session->SetLevel(0);
    EXPECT_EQ(log.Take(), (Tests::Events{"0: purchase Speed 100", "0: currency Gold 20",
                                         "0: level Speed 1", "0: level Speed 0"}));
}

TEST_F(UpgradeSessionTest, AnAmountEqualToThePriceBuysAndLeavesNothing) {
    std::shared_ptr<UpgradeSession> session = MakeUpgrade(*gold, {1, 2}, {0, 100}).GetSession();
    // Half a unit short is refused and nothing is taken; an amount equal to the price is enough.
    money->SetValue(99.5, false);
    EXPECT_FALSE(session->IsCanBeBuyed());
    EXPECT_FALSE(session->BuyUp());
    EXPECT_EQ(money->Quantity(), 99.5);
    money->SetValue(100, false);
    EXPECT_TRUE(session->IsCanBeBuyed());
    EXPECT_TRUE(session->BuyUp());
    EXPECT_EQ(money->Quantity(), 0);
}

TEST_F(UpgradeSessionTest, EveryCurrencyChangeTellsEverySessionOfThatCurrencyOnce) {
    std::shared_ptr<UpgradeSession> cheap = MakeUpgrade(*gold, {1, 2}, {0, 10}).GetSession();
    std::shared_ptr<UpgradeSession> dear = MakeUpgrade(*gold, {1, 2}, {0, 500}).GetSession();
    PurchaseLog cheapLog(*cheap, *money);
    PurchaseLog dearLog(*dear, *money);
    money->SetValue(50, false);
    // The same amount again is still a change to the listeners, so each log gets its pair twice.
    money->SetValue(50, false);
    // 50 covers the price of 10 but not that of 500, so the two sessions answer the same change
    // differently.
    EXPECT_EQ(cheapLog.events,
              (std::vector<std::string>{"can 0", "currency 0", "can 0", "currency 0"}));
    EXPECT_EQ(dearLog.events,
              (std::vector<std::string>{"cannot 0", "currency 0", "cannot 0", "currency 0"}));
}

TEST_F(UpgradeSessionTest, ASingleValueUpgradeIsAtItsMaximumFromTheStart) {
    std::shared_ptr<UpgradeSession> session = MakeUpgrade(*gold, {5}, {0}).GetSession();
    // Far more than any price, so the refusals below can only come from the maximum.
    money->SetValue(1e9, false);
    EXPECT_TRUE(session->IsMax());
    EXPECT_EQ(session->GetNextLevelPrice(), 0);
    EXPECT_FALSE(session->IsCanBeBuyed());
    EXPECT_FALSE(session->BuyUp());
}

TEST_F(UpgradeSessionTest, LevelChangesHandTheCurrentModifierOverAsTheLastOne) {
    std::shared_ptr<UpgradeSession> session =
        MakeUpgrade(*gold, {0.5F, 2.9F, 3.99F, -1.5F}, {0, 0, 0, 0},
                    VORKEngine::BuffSystem::ModifierType::Percent)
            .GetSession();
    // Before any level change there is no earlier modifier, so the last one equals the current
    // one.
    EXPECT_EQ(session->lastModifier(), session->currentModifier());
    const auto levelZero = session->currentModifier();
    session->Up();
    EXPECT_EQ(session->lastModifier(), levelZero);
    EXPECT_NE(session->currentModifier(), levelZero);
    EXPECT_EQ(session->currentModifier()->Value(), 2.9F);
    EXPECT_EQ(session->currentModifier()->Type(), VORKEngine::BuffSystem::ModifierType::Percent);
    // Truncated toward zero.
    const struct {
        int32_t level;
        int32_t intValue;
    } cases[] = {{0, 0}, {1, 2}, {2, 3}, {3, -1}};
    // 2.9 gives 2 and 3.99 gives 3, so nothing is rounded; -1.5 gives -1, where rounding down
    // would give -2.
    for (const auto& c : cases) {
        session->SetLevel(c.level);
        EXPECT_EQ(session->currentIntValue(), c.intValue) << "level " << c.level;
    }
    // The loop ended by going from level 2 to level 3, so the last modifier is the 3.99 of level
    // 2.
    EXPECT_EQ(session->lastIntValue(), 3);
}

TEST_F(UpgradeSessionTest, ALevelOutsideTheRangeIsRefusedAndChangesNothing) {
    std::shared_ptr<UpgradeSession> session = MakeUpgrade(*gold, {1, 2, 3}, {0, 0, 0}).GetSession();
    session->SetLevel(2);
    // Created after the move to level 2, so any event in it comes from a refused call.
    PurchaseLog log(*session, *money);
    const auto current = session->currentModifier();
    const auto last = session->lastModifier();
    // The nearest values outside 0..2, one at each end.
    for (const int32_t level : {3, -1}) {
        try {
            session->SetLevel(level);
            // Reached only if nothing was thrown. It records the failure without leaving the test,
            // so the other level is still tried.
            ADD_FAILURE() << "level " << level << " was taken";
        } catch (const Platform::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(std::string(error.what()),
                      "level " + std::to_string(level) + " is outside 0..2");
        }
    }
    // Up from level 2 asks for level 3 and meets the same check.
    EXPECT_THROW(session->Up(), Platform::ArgumentOutOfRangeException);
    EXPECT_EQ(session->Level(), 2);
    EXPECT_EQ(session->currentModifier(), current);
    // A refused call must not shift the modifiers either: the current one must not have become the
    // last.
    EXPECT_EQ(session->lastModifier(), last);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(UpgradeSessionTest, AClearedSessionIsReplacedByAFreshOne) {
    Upgrade& upgrade = MakeUpgrade(*gold, {1, 2}, {0, 0});
    std::shared_ptr<UpgradeSession> first = upgrade.GetSession();
    first->Up();
    VORKEngine::UpgradeSystem::Instance().ClearSession(upgrade);
    std::shared_ptr<UpgradeSession> second = upgrade.GetSession();
    // The first session is still held, so the two addresses can't coincide by reuse.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Level(), 0);
    // Clearing doesn't reset the old session; its holder still sees the level it reached.
    EXPECT_EQ(first->Level(), 1);
}

}  // namespace
