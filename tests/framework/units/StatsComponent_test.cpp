/*
 * Follows a stat upgrade from its purchase to the units that use it. The fixture creates a
 * currency and a three-level percentage upgrade, and Spawn builds units that subscribe to the
 * upgrade's session. Buying a level makes each living unit swap the old level's modifier for the
 * new one and announce the result, first on the stat and then under the stat's name. The remaining
 * tests cover unknown names, destruction of a unit and stats loaded from JSON.
 */
#include "framework/units/StatsComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/economy/CurrencyType.h"
#include "framework/economy/Upgrade.h"
#include "framework/economy/UpgradeSession.h"
#include "platform/core/Errors.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "tests/framework/units/UnitsWorld.h"

namespace {

using VORKEngine::CurrencyType;
using VORKEngine::Upgrade;
using VORKEngine::BuffSystem::ModifiedFloatStat;
using VORKEngine::BuffSystem::ModifierType;
using VORKEngine::BuffSystem::StatModifier;
using VORKEngine::BuffSystem::StatsComponent;

// Writes down the results the component announces under one stat name.
class StatListener {
public:
    void Heard(const std::string& /*statName*/, ModifiedFloatStat& stat) {
        // The value is copied at the time of the call, so later changes to the stat don't alter
        // what was recorded.
        results.push_back(stat.resultValue());
    }
    std::vector<float> results;
};

// Writes down who announced which result, the stat itself or the component under a name.
class ChangeTrace {
public:
    using Heard = std::vector<std::pair<std::string, float>>;

    // The label "stat" marks calls from the stat's own event. Both handlers append to one list,
    // which preserves the order between the two sources.
    void StatChanged(ModifiedFloatStat& stat) { heard.emplace_back("stat", stat.resultValue()); }
    void NameChanged(const std::string& statName, ModifiedFloatStat& stat) {
        heard.emplace_back(statName, stat.resultValue());
    }
    Heard heard;
};

class StatsComponentTest : public UnitsTests::UnitsWorld {
protected:
    void SetUp() override {
        UnitsWorld::SetUp();
        gold = &Platform::DataAsset::CreateInstance<CurrencyType>();
        strength = &Platform::DataAsset::CreateInstance<Upgrade>();
        strength->currency = gold;
        strength->modifierType = ModifierType::Percent;
        // Values and prices are indexed by level: level 0 gives 10 %, level 1 gives 25 % and level
        // 2 gives 50 %.
        strength->values = {0.1F, 0.25F, 0.5F};
        strength->prices = {0, 100, 200};
        strength->upgradedStatName = "Strength";
        // 300 equals the two later prices together (100 + 200), so a test can buy up from level 0
        // to level 2.
        gold->GetSession()->SetValue(300, false);
    }

    // A unit with strength 10 and speed 3 that follows the strength upgrade once started.
    StatsComponent& Spawn() {
        Platform::SceneObject& unit = Platform::SceneObject::Create("Unit");
        // The unit stays inactive while its stats and upgrades are filled in, so activation and
        // the first frame find them already there.
        unit.SetActive(false);
        StatsComponent& stats = unit.AddComponent<StatsComponent>();
        stats.stats.Add("Strength", ModifiedFloatStat(10.0F));
        stats.stats.Add("MoveSpeed", ModifiedFloatStat(3.0F));
        stats.upgrades.emplace_back(strength);
        unit.SetActive(true);
        // Tests rely on the upgrade being applied and followed once this frame has run. At level
        // 0, Strength is then 10 * (1 + 0.1) = 11.
        Frame();
        return stats;
    }

    // Base with only the current level's percentage on it.
    float Expected() const { return 10.0F * (1.0F + strength->GetSession()->currentValue()); }

    // SetUp creates both assets anew for each test; the fixture holds plain pointers and doesn't
    // delete them.
    CurrencyType* gold = nullptr;
    Upgrade* strength = nullptr;
};

TEST_F(StatsComponentTest, EveryUnitCarriesOnlyTheCurrentLevelsModifierWhenEverItWasSpawned) {
    std::vector<StatsComponent*> units;
    for (int purchase = 0; purchase < 3; ++purchase) {
        // Each unit is spawned before the purchase, so the three start at levels 0, 1 and 2, and
        // the first lives through both level changes.
        units.push_back(&Spawn());
        if (purchase < 2) {
            ASSERT_TRUE(strength->GetSession()->BuyUp());
        }
    }
    ASSERT_EQ(strength->GetSession()->Level(), 2);
    for (size_t i = 0; i < units.size(); ++i) {
        const ModifiedFloatStat& stat = units[i]->GetStat("Strength");
        // Only level 2's 50 % may remain, giving 10 * 1.5 = 15. If old modifiers stayed on, the
        // first unit would have 0.1 + 0.25 + 0.5 = 0.85.
        EXPECT_FLOAT_EQ(stat.percentValue(), 0.5F) << "unit spawned at level " << i;
        EXPECT_FLOAT_EQ(stat.resultValue(), 15.0F) << "unit spawned at level " << i;
        EXPECT_EQ(units[i]->GetStat("MoveSpeed").resultValue(), 3.0F);
    }
}

TEST_F(StatsComponentTest, ALevelChangeIsAnnouncedUnderTheUpgradedStatsName) {
    StatsComponent& stats = Spawn();
    EXPECT_FLOAT_EQ(stats.GetStat("Strength").resultValue(), Expected());
    StatListener strengthListener;
    StatListener speedListener;
    // The listeners are added after Spawn, so the modifier applied at start isn't among the
    // recorded results.
    stats.OnChanged.AddListener(
        "Strength", decltype(stats.OnChanged)::SortedEventHandler::Bind<&StatListener::Heard>(
                        &strengthListener));
    stats.OnChanged.AddListener(
        "MoveSpeed",
        decltype(stats.OnChanged)::SortedEventHandler::Bind<&StatListener::Heard>(&speedListener));
    strength->GetSession()->BuyUp();
    // Swapping modifiers changes the stat twice, but the name is announced once, with the final 10
    // * 1.25 = 12.5.
    ASSERT_EQ(strengthListener.results.size(), 1U);
    EXPECT_FLOAT_EQ(strengthListener.results[0], 12.5F);

    const StatModifier faster(ModifierType::Addition, 1.0F);
    // Direct calls announce each change: adding gives 3 + 1 = 4, and removing the same modifier
    // object brings the stat back to 3.
    stats.AddModifer("MoveSpeed", &faster);
    stats.RemoveModifer("MoveSpeed", &faster);
    EXPECT_EQ(speedListener.results, (std::vector<float>{4.0F, 3.0F}));
}

TEST_F(StatsComponentTest, ApplyingASessionLogsAndTheStatAnnouncesBothStepsBeforeTheName) {
    StatsComponent& stats = Spawn();
    ChangeTrace trace;
    stats.GetStat("Strength").OnChanged.Add<&ChangeTrace::StatChanged>(&trace);
    stats.OnChanged.AddListener(
        "Strength",
        decltype(stats.OnChanged)::SortedEventHandler::Bind<&ChangeTrace::NameChanged>(&trace));
    // Drops what was logged while spawning, so the check below sees only the message from this
    // purchase.
    log.Clear();
    ASSERT_TRUE(strength->GetSession()->BuyUp());
    // The old level's 10 % comes off, then the new level's 25 % goes on.
    EXPECT_EQ(trace.heard,
              (ChangeTrace::Heard{{"stat", 10.0F}, {"stat", 12.5F}, {"Strength", 12.5F}}));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"ApplyStat"}));
}

TEST_F(StatsComponentTest, AnUnknownStatNameFails) {
    StatsComponent& stats = Spawn();
    const StatModifier bonus(ModifierType::Addition, 1.0F);
    EXPECT_THROW(stats.AddModifer("Armor", &bonus), Platform::KeyNotFoundException);
    EXPECT_THROW(stats.RemoveModifer("Armor", &bonus), Platform::KeyNotFoundException);
    // The name changes after Spawn, so the unit starts with a matching stat and only the later
    // ApplyStat call meets the missing one.
    strength->upgradedStatName = "Armor";
    EXPECT_THROW(stats.ApplyStat(*strength->GetSession()), Platform::KeyNotFoundException);
}

TEST_F(StatsComponentTest, ADestroyedUnitNoLongerFollowsTheUpgrade) {
    StatsComponent& stats = Spawn();
    Platform::Destroy(stats.GetSceneObject());
    // No frame runs between Destroy and this check, so the subscription must end within the
    // Destroy call itself.
    EXPECT_FALSE(strength->GetSession()->OnChanged.HasSubscribers());
    // The session outlives its follower and can still be bought up.
    EXPECT_TRUE(strength->GetSession()->BuyUp());
}

TEST_F(StatsComponentTest, AuthoredStatsStartAtTheirBaseValue) {
    Load(R"({"name": "Unit", "components": [{"type": "VORKEngine.BuffSystem.StatsComponent",
        "fields": {"stats": {"pairs": [{"Key": "Strength", "Value": {"value": 7.5}}]}}}]})");
    Frame();
    auto* stats = Platform::SceneManager::FindFirstComponent<StatsComponent>();
    ASSERT_NE(stats, nullptr);
    // No upgrade is authored, so nothing is added to the base: (7.5 + 0) * (1 + 0) = 7.5. ToString
    // lists the same parts in that order.
    EXPECT_EQ(stats->GetStat("Strength").resultValue(), 7.5F);
    EXPECT_EQ(stats->GetStat("Strength").ToString(), "(7.5 + 0) + 0.00 % = 7.5");
}

}  // namespace
