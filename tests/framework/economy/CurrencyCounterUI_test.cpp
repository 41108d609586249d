/*
 * Checks the component that writes a currency's amount into the Text on its own object. Tests
 * build a counter with MakeCounter, change the amount through the session obtained from the same
 * currency, and read the text back with Label. The text written on activation is the plain number;
 * a change notification replaces it with the shortened label. A counter whose set-up fails is
 * recognised by the warning it leaves.
 */
#include "framework/economy/CurrencyCounterUI.h"

#include <gtest/gtest.h>

#include <locale>
#include <memory>
#include <string>
#include <vector>

#include "framework/economy/CurrencySession.h"
#include "framework/economy/CurrencyType.h"
#include "platform/content/DataAsset.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "tests/support/World.h"

namespace {

using Platform::SceneObject;
using Platform::Text;
using VORKEngine::CurrencyCounterUI;
using VORKEngine::CurrencySession;
using VORKEngine::CurrencyType;

// A locale that writes 1.234.567,5.
class CommaPoint : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character is the number 3, not the digit '3': groups of three digits, repeated to the
    // left.
    std::string do_grouping() const override { return "\3"; }
};

class CurrencyCounterUITest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        gold = &Platform::DataAsset::CreateInstance<CurrencyType>();
        session = gold->GetSession();
    }

    // Authored while inactive, so the counter is created with its settings in place.
    CurrencyCounterUI& MakeCounter(bool withText = true, bool withCurrency = true,
                                   int32_t lastPartLength = 1) {
        SceneObject& object = SceneObject::Create("Money");
        object.SetActive(false);
        if (withText) {
            object.AddComponent<Text>();
        }
        CurrencyCounterUI& counter = object.AddComponent<CurrencyCounterUI>();
        if (withCurrency) {
            counter.currency = gold;
        }
        counter.valueFormat.lastPartLength = lastPartLength;
        // Awake runs within this call, so a missing Text or currency has already left its warning
        // when the counter is returned.
        object.SetActive(true);
        return counter;
    }

    static std::string Label(const CurrencyCounterUI& counter) {
        // Needs a counter made with a Text; without one GetComponent gives null.
        return counter.GetComponent<Text>()->text;
    }

    CurrencyType* gold = nullptr;
    std::shared_ptr<CurrencySession> session;
};

TEST_F(CurrencyCounterUITest, ShowsThePlainAmountUntilTheFirstChangeThenTheLabel) {
    session->AddValue(1500.0, false);
    const CurrencyCounterUI& counter = MakeCounter();
    EXPECT_EQ(Label(counter), "1500");
    // Adding zero leaves 1500 as it is but still notifies, and the notification is what turns the
    // plain number into the label.
    session->AddValue(0.0, false);
    EXPECT_EQ(Label(counter), "1.5K");
    // About 0.001 is left, which appears with two decimals and no letter.
    session->RemoveValue(1499.999, true);
    EXPECT_EQ(Label(counter), "0.00");
}

TEST_F(CurrencyCounterUITest, EachCounterOfACurrencyUsesItsOwnSettings) {
    const CurrencyCounterUI& shortLabel = MakeCounter();
    const CurrencyCounterUI& longLabel = MakeCounter(true, true, 3);
    EXPECT_EQ(Label(shortLabel), "0");
    session->SetValue(1234567.0, false);
    // The digits are cut, not rounded: 1.234567 million at three places gives 1.234, where
    // rounding would give 1.235.
    EXPECT_EQ(Label(shortLabel), "1.2M");
    EXPECT_EQ(Label(longLabel), "1.234M");
}

TEST_F(CurrencyCounterUITest, ThePlainAmountUsesTheGlobalLocalesPointWithoutGrouping) {
    // The locale takes ownership of the facet, so nothing here deletes it. The global locale that
    // was in force is returned and kept for putting back.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    // The amount is set before the counter exists, so the counter's first text is the plain form.
    session->SetValue(1234567.5, false);
    const std::string shown = Label(MakeCounter());
    session->AddValue(0.0, false);
    // The global locale belongs to the whole process, so it must be restored before other tests
    // format numbers.
    std::locale::global(previous);
    EXPECT_EQ(shown, "1234567,5");
}

TEST_F(CurrencyCounterUITest, ADestroyedCounterIsNoLongerCalled) {
    CurrencyCounterUI& counter = MakeCounter();
    // Taken before the counter goes, since the counter can't be asked for it afterwards. Only the
    // component is destroyed; the Text stays on the object.
    Text& label = *counter.GetComponent<Text>();
    Platform::Destroy(counter);
    EXPECT_FALSE(session->OnChanged.HasSubscribers());
    session->AddValue(2000.0, false);
    EXPECT_EQ(label.text, "0");

    // Destroying the whole object must end the subscription just as destroying the component does.
    Platform::Destroy(MakeCounter().GetSceneObject());
    session->AddValue(2000.0, false);
    EXPECT_FALSE(session->OnChanged.HasSubscribers());
}

TEST_F(CurrencyCounterUITest, WithoutALabelOrACurrencyItShowsNothingAndSaysWhy) {
    const CurrencyCounterUI& unlabelled = MakeCounter(false);
    EXPECT_EQ(TakeWarnings(),
              (std::vector<std::string>{
                  "Awake of 'Money' failed: CurrencyCounterUI needs a Text on its object"}));
    const CurrencyCounterUI& unset = MakeCounter(true, false);
    // Only the second counter's message is expected, as the first call to TakeWarnings already
    // took the other one.
    EXPECT_EQ(TakeWarnings(), (std::vector<std::string>{"Awake of 'Money' failed: currency"}));
    EXPECT_EQ(Label(unset), "");
    EXPECT_FALSE(session->OnChanged.HasSubscribers());
    session->AddValue(1.0, false);
    EXPECT_EQ(unlabelled.GetComponent<Text>(), nullptr);
}

}  // namespace
