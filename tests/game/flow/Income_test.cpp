#include "game/flow/Income.h"

#include <gtest/gtest.h>

#include "framework/economy/CurrencySession.h"
#include "framework/economy/CurrencyType.h"
#include "platform/content/DataAsset.h"
#include "tests/game/locations/LocationWorld.h"

namespace FlowTests {
namespace {

using LocationTests::LocationWorld;
using VORKEngine::CurrencyType;

// An income in its own currency, and a location of a castle to be paid for.
class IncomeTest : public LocationWorld {
protected:
    void SetUp() override {
        LocationWorld::SetUp();
        currency = &Platform::DataAsset::CreateInstance<CurrencyType>();
        Platform::SceneObject& object = Platform::SceneObject::Create("Income");
        object.SetActive(false);
        income = &object.AddComponent<Income>();
        income->currencyType = currency;
        object.SetActive(true);
        location = &BuildLocation("Location");
    }

    double Coins() const { return currency->GetSession()->Quantity(); }

    CurrencyType* currency = nullptr;
    Income* income = nullptr;
    Location* location = nullptr;
};

// Each hit pays the multiplier times its damage, multiplied as floats: 0.1 × 3 is the float
// 0.3, not the double.
TEST_F(IncomeTest, PaysTheMultiplierTimesEveryHitOnTheCurrentCastle) {
    Locations().StartLocation(*location);
    const struct {
        float multiplier;
        float damage;
        double paid;
    } hits[] = {
        {1.0F, 2.5F, 2.5},
        {2.0F, 4.0F, 8.0},
        {0.1F, 3.0F, static_cast<double>(0.1F * 3.0F)},
    };
    for (const auto& hit : hits) {
        income->moneyMultipler = hit.multiplier;
        const double before = Coins();
        HealthOf(*location).GiveDamage(nullptr, hit.damage);
        EXPECT_EQ(Coins() - before, hit.paid) << hit.multiplier << " x " << hit.damage;
    }
    EXPECT_NE(static_cast<double>(0.1F * 3.0F), 0.1 * 3.0);
}

// Started twice, the location is still paid once per hit; a castle left behind pays nothing.
TEST_F(IncomeTest, FollowsTheCastleOfTheLocationStartedWithoutDoubling) {
    Location& other = BuildLocation("Other");
    Locations().StartLocation(*location);
    Locations().StartLocation(*location);
    EXPECT_EQ(income->CurrentCastle(), &HealthOf(*location));
    HealthOf(*location).GiveDamage(nullptr, 2.5F);
    EXPECT_EQ(Coins(), 2.5);
    Locations().StartLocation(other);
    HealthOf(*location).GiveDamage(nullptr, 10.0F);
    HealthOf(other).GiveDamage(nullptr, 1.0F);
    EXPECT_EQ(Coins(), 3.5);
}

}  // namespace
}  // namespace FlowTests
