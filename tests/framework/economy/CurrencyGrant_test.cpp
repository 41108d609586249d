/*
 * Checks a component that adds a fixed amount to a currency's session when its object is first
 * activated, by reading the balance or the warnings after MakeGrant has built one.
 */
#include "framework/economy/CurrencyGrant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/economy/CurrencySession.h"
#include "framework/economy/CurrencyType.h"
#include "platform/content/DataAsset.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

namespace {

using Platform::SceneObject;
using VORKEngine::CurrencyGrant;
using VORKEngine::CurrencyType;

class CurrencyGrantTest : public Tests::WorldTest {
protected:
    // Authored while inactive, so the grant wakes with its fields in place.
    static SceneObject& MakeGrant(CurrencyType* currency, double amount) {
        SceneObject& object = SceneObject::Create("Gift");
        object.SetActive(false);
        CurrencyGrant& grant = object.AddComponent<CurrencyGrant>();
        grant.currency = currency;
        grant.amount = amount;
        // The amount is paid within this call; the first test reads the new balance without
        // running a frame.
        object.SetActive(true);
        return object;
    }
};

TEST_F(CurrencyGrantTest, AddsItsAmountOnceOnCreationOnTopOfWhatIsHeld) {
    auto& gold = Platform::DataAsset::CreateInstance<CurrencyType>();
    // Something is held beforehand, so that adding (10 + 140.5 = 150.5) can be told from
    // overwriting (140.5).
    gold.GetSession()->AddValue(10.0, false);
    SceneObject& gift = MakeGrant(&gold, 140.5);
    EXPECT_DOUBLE_EQ(gold.GetSession()->Quantity(), 150.5);

    // Hidden and shown again, it gives nothing more.
    gift.SetActive(false);
    // A second payment, at once or in the frame that follows, would raise the balance to 291.
    gift.SetActive(true);
    Frame();
    EXPECT_DOUBLE_EQ(gold.GetSession()->Quantity(), 150.5);
}

TEST_F(CurrencyGrantTest, WithoutACurrencyItSaysWhy) {
    MakeGrant(nullptr, 100.0);
    EXPECT_EQ(TakeWarnings(), (std::vector<std::string>{"Awake of 'Gift' failed: currency"}));
}

}  // namespace
