/*
 * Checks a stat that keeps a base value and two running sums, one of flat additions and one of
 * percentages, and reads as (base + additions) * (1 + percentages). A counter subscribed to
 * OnChanged shows which calls announce a change: adding or removing a modifier does, while setting
 * the base, Apply and Renew do not. The double stat follows the same rule through its own method
 * names. The float cases use values that binary floats hold exactly, so results are compared
 * without a tolerance.
 */
#include "framework/units/ModifiedFloatStat.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/units/ModifiedDoubleStat.h"
#include "framework/units/modifiers/StatModifier.h"

namespace {

using VORKEngine::BuffSystem::ModifiedDoubleStat;
using VORKEngine::BuffSystem::ModifiedFloatStat;
using VORKEngine::BuffSystem::ModifierType;
using VORKEngine::BuffSystem::StatModifier;

class ChangeCounter {
public:
    void Heard(ModifiedFloatStat& /*stat*/) { ++count; }
    int count = 0;
};

TEST(ModifiedFloatStatTest, AdditionsAndPercentagesSumAndPercentagesDoNotCompound) {
    // Each row acts on what the rows before it left, so their order matters. The second gives (10
    // + 5) * (1 + 0.5) = 22.5. The two 25 % rows sum to 0.5 and give 15, where compounding would
    // give 15.625. DecreasingPercent changes neither sum, yet still raises the event.
    const struct {
        const char* step;
        bool add;
        float value;
        ModifierType type;
        float added;
        float percent;
        float result;
    } steps[] = {
        {"+5", true, 5.0F, ModifierType::Addition, 5.0F, 0.0F, 15.0F},
        {"+50 %", true, 0.5F, ModifierType::Percent, 5.0F, 0.5F, 22.5F},
        {"-5", false, 5.0F, ModifierType::Addition, 0.0F, 0.5F, 15.0F},
        {"-50 %", false, 0.5F, ModifierType::Percent, 0.0F, 0.0F, 10.0F},
        {"+25 %", true, 0.25F, ModifierType::Percent, 0.0F, 0.25F, 12.5F},
        {"+25 % again", true, 0.25F, ModifierType::Percent, 0.0F, 0.5F, 15.0F},
        {"decreasing", true, 0.5F, ModifierType::DecreasingPercent, 0.0F, 0.5F, 15.0F},
        {"decreasing off", false, 0.5F, ModifierType::DecreasingPercent, 0.0F, 0.5F, 15.0F},
    };
    ModifiedFloatStat stat(10.0F);
    ChangeCounter counter;
    stat.OnChanged.Add<&ChangeCounter::Heard>(&counter);
    int expectedEvents = 0;
    for (const auto& s : steps) {
        // Built anew for each row, so a removal has to work by type and value, not by the identity
        // of the modifier added earlier.
        const StatModifier modifier(s.type, s.value);
        ModifiedFloatStat& returned =
            s.add ? stat.AddModifier(&modifier) : stat.RemoveModifier(&modifier);
        ++expectedEvents;
        EXPECT_EQ(&returned, &stat);
        EXPECT_EQ(stat.addedValue(), s.added) << s.step;
        EXPECT_EQ(stat.percentValue(), s.percent) << s.step;
        EXPECT_EQ(stat.resultValue(), s.result) << s.step;
        EXPECT_EQ(counter.count, expectedEvents) << s.step;
    }
}

TEST(ModifiedFloatStatTest, QuietOperationsRaiseNothing) {
    ModifiedFloatStat stat(10.0F);
    ChangeCounter counter;
    stat.OnChanged.Add<&ChangeCounter::Heard>(&counter);
    stat.AddModifier(nullptr).RemoveModifier(nullptr);
    EXPECT_EQ(stat.resultValue(), 10.0F);

    stat.AddModifier(2.0F, ModifierType::Addition);
    // The addition above raised the event, so counting restarts here for the calls that must stay
    // quiet.
    counter.count = 0;
    stat.SetValue(20.0F);
    EXPECT_EQ(stat.resultValue(), 22.0F);
    stat.baseValue(30.0F);
    EXPECT_EQ(stat.resultValue(), 32.0F);

    // A sum set through its property waits for the next recomputation.
    stat.percentValue(1.0F);
    EXPECT_EQ(stat.resultValue(), 32.0F);
    // Apply brings the new sum in: (30 + 2) * (1 + 1) = 64.
    stat.Apply();
    EXPECT_EQ(stat.resultValue(), 64.0F);

    // Renew clears both sums but keeps the base, so the result falls back to 30.
    stat.Renew();
    EXPECT_EQ(stat.addedValue(), 0.0F);
    EXPECT_EQ(stat.percentValue(), 0.0F);
    EXPECT_EQ(stat.resultValue(), 30.0F);
    EXPECT_EQ(counter.count, 0);
}

TEST(ModifiedFloatStatTest, ToStringWritesBaseSumsAndResultInTheInvariantFormat) {
    ModifiedFloatStat stat(10.0F);
    stat.AddModifier(2.0F, ModifierType::Addition).AddModifier(0.5F, ModifierType::Percent);
    EXPECT_EQ(stat.ToString(), "(10 + 2) + 50.00 % = 18");
    ModifiedFloatStat fractional(1.5F);
    fractional.AddModifier(-0.25F, ModifierType::Percent);
    EXPECT_EQ(fractional.ToString(), "(1.5 + 0) + -25.00 % = 1.125");
}

TEST(ModifiedFloatStatTest, ACopyKeepsTheValuesButNotTheListeners) {
    ModifiedFloatStat stat(10.0F);
    ChangeCounter counter;
    stat.OnChanged.Add<&ChangeCounter::Heard>(&counter);
    stat.AddModifier(5.0F, ModifierType::Addition);
    ModifiedFloatStat copy = stat;
    copy.AddModifier(5.0F, ModifierType::Addition);
    EXPECT_EQ(copy.resultValue(), 20.0F);
    EXPECT_EQ(counter.count, 1);
}

TEST(ModifiedDoubleStatTest, WidensModifiersAndKeepsTheSameRule) {
    ModifiedDoubleStat stat(10.0);
    // 0.1F widened to double is not the double 0.1, so the expected values widen the same float.
    const StatModifier bonus(ModifierType::Percent, 0.1F);
    stat.AddBuff(&bonus).AddBuff(2.0, ModifierType::Addition);
    EXPECT_EQ(stat.percentValue(), static_cast<double>(0.1F));
    EXPECT_EQ(stat.resultValue(), 12.0 * (1.0 + static_cast<double>(0.1F)));
    // Taking off the same widened value returns the percentage sum to 0, which leaves (10 + 2) * 1
    // = 12.
    stat.RemoveBuff(&bonus);
    EXPECT_EQ(stat.Value(), 10.0);
    EXPECT_EQ(stat.resultValue(), 12.0);
}

}  // namespace
