/*
 * Checks how the currency system hands out, keeps and drops the session of each currency. A
 * session is made when it is first asked for, either through the currency or through the system,
 * and later requests return the same one. Clearing only makes the system let go: holders of the
 * shared pointer keep a working session, and the next request makes a new one. The Sessions helper
 * shows what the system holds at a given moment.
 */
#include "framework/economy/CurrencySystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/economy/CurrencySession.h"
#include "framework/economy/CurrencyType.h"
#include "platform/content/DataAsset.h"
#include "tests/support/World.h"

namespace {

using VORKEngine::CurrencySession;
using VORKEngine::CurrencySystem;
using VORKEngine::CurrencyType;

struct Listener {
    void Changed(CurrencySession& /*sender*/, bool /*isShowAnim*/) { ++calls; }
    int calls = 0;
};

class CurrencySystemTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        gold = &Platform::DataAsset::CreateInstance<CurrencyType>();
        gems = &Platform::DataAsset::CreateInstance<CurrencyType>();
    }

    // Raw pointers make the list easy to compare, but they own nothing: they are valid only while
    // the system or a test still holds the sessions.
    static std::vector<CurrencySession*> Sessions() {
        std::vector<CurrencySession*> sessions;
        for (const std::shared_ptr<CurrencySession>& session :
             CurrencySystem::Instance().GetSessions()) {
            sessions.push_back(session.get());
        }
        return sessions;
    }

    CurrencyType* gold = nullptr;
    CurrencyType* gems = nullptr;
};

TEST_F(CurrencySystemTest, EachCurrencyHasOneSessionMadeOnFirstRequest) {
    // SetUp created both currencies, yet neither has a session until one is requested.
    EXPECT_TRUE(Sessions().empty());
    const std::shared_ptr<CurrencySession> goldSession = gold->GetSession();
    const std::shared_ptr<CurrencySession> gemSession =
        CurrencySystem::Instance().GetCurrencySession(*gems);
    EXPECT_EQ(goldSession->Type(), gold);
    EXPECT_EQ(goldSession->Quantity(), 0.0);
    EXPECT_NE(goldSession, gemSession);
    EXPECT_EQ(CurrencySystem::Instance().GetCurrencySession(*gold), goldSession);
    EXPECT_EQ(gems->GetSession(), gemSession);
    // The order is that of the first requests, gold before gems.
    EXPECT_EQ(Sessions(), (std::vector<CurrencySession*>{goldSession.get(), gemSession.get()}));
}

TEST_F(CurrencySystemTest, AClearedSessionKeepsWorkingForItsHoldersWhileANewOneStartsAtZero) {
    const std::shared_ptr<CurrencySession> old = gold->GetSession();
    const std::shared_ptr<CurrencySession> gemSession = gems->GetSession();
    Listener oldListener;
    old->OnChanged.Add<&Listener::Changed>(&oldListener);
    old->AddValue(100.0, false);

    CurrencySystem::Instance().ClearSession(*gold);
    // The second call finds no session for gold and must leave the gems session alone.
    CurrencySystem::Instance().ClearSession(*gold);
    EXPECT_EQ(Sessions(), (std::vector<CurrencySession*>{gemSession.get()}));
    const std::shared_ptr<CurrencySession> fresh = gold->GetSession();
    // The old session is still held here, so its address can't be reused and the inequality is
    // meaningful.
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->Quantity(), 0.0);
    fresh->AddValue(5.0, false);
    // The one call came from adding 100; the 5 added to the new session doesn't reach the old
    // listener.
    EXPECT_EQ(oldListener.calls, 1);

    old->AddValue(1.0, false);
    // The dropped session goes on from its own balance, 100 + 1, and still notifies.
    EXPECT_EQ(old->Quantity(), 101.0);
    EXPECT_EQ(oldListener.calls, 2);
}

TEST_F(CurrencySystemTest, ClearingEverySessionStartsEveryCurrencyAfresh) {
    const std::shared_ptr<CurrencySession> goldSession = gold->GetSession();
    const std::shared_ptr<CurrencySession> gemSession = gems->GetSession();
    CurrencySystem::Instance().ClearSessions();
    EXPECT_TRUE(Sessions().empty());
    EXPECT_NE(gold->GetSession(), goldSession);
    EXPECT_NE(gems->GetSession(), gemSession);
}

}  // namespace
