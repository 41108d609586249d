/*
 * Checks the component that sells an upgrade through a Button and shows its price, name and level
 * in three Texts. The fixture makes the currency and the upgrade, and MakeButton puts the seller
 * beside a Button and an AudioSource on one object. Tests then set the balance or click, and look
 * at the texts, at whether the button accepts clicks, and at the two sessions. The last tests
 * cover a set-up that fails and a button that is destroyed.
 */
#include "framework/economy/UpgradeButton.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/economy/CurrencyType.h"
#include "framework/economy/UpgradeSession.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/framework/economy/UpgradeWorld.h"
#include "tests/framework/presentation/SoundWorld.h"

namespace {

using Platform::Button;
using Platform::SceneObject;
using Platform::Text;
using UpgradeTests::MakeUpgrade;
using VORKEngine::CurrencyType;
using VORKEngine::Upgrade;
using VORKEngine::UpgradeButton;

class UpgradeButtonTest : public SoundTests::SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        gold = &Platform::DataAsset::CreateInstance<CurrencyType>();
        // At level 0 the button shows the price at index 1, 1500, as "1.5K". The price at index 0
        // isn't charged.
        upgrade = &MakeUpgrade(*gold, {1, 2, 3}, {0, 1500, 250});
        upgrade->Name("Strength");
    }

    // Authored while inactive, so the button is created with its settings in place.
    UpgradeButton& MakeButton(bool withSound = true) {
        SceneObject& object = SceneObject::Create("Buy");
        object.SetActive(false);
        button = &object.AddComponent<Button>();
        source = &object.AddComponent<Platform::AudioSource>();
        UpgradeButton& seller = object.AddComponent<UpgradeButton>();
        seller.upgrade = upgrade;
        // The three Texts sit on objects of their own, so they outlive the seller's object.
        seller.priceText = &SceneObject::Create("Price").AddComponent<Text>();
        seller.nameText = &SceneObject::Create("Name").AddComponent<Text>();
        seller.levelText = &SceneObject::Create("Level").AddComponent<Text>();
        if (withSound) {
            seller.clickSound = &Sound(0.0F);
        }
        // Set-up happens here: the texts are filled, or a warning is left if the upgrade can't be
        // used.
        object.SetActive(true);
        return seller;
    }

    CurrencyType* gold = nullptr;
    Upgrade* upgrade = nullptr;
    Button* button = nullptr;
    Platform::AudioSource* source = nullptr;
};

TEST_F(UpgradeButtonTest, ShowsPriceNameAndLevelAndAcceptsClicksOnlyWhenAffordable) {
    UpgradeButton& seller = MakeButton();
    EXPECT_EQ(seller.priceText->text, "1.5K");
    EXPECT_EQ(seller.nameText->text, "Strength");
    EXPECT_EQ(seller.levelText->text, "Lvl.1");
    EXPECT_FALSE(button->interactable);

    // Exactly enough for both purchases: 1500 + 250.
    gold->GetSession()->SetValue(1750, false);
    EXPECT_TRUE(button->interactable);
    button->Click();
    // 250 is left and the next level costs 250, so the button must stay enabled.
    EXPECT_EQ(seller.priceText->text, "250");
    EXPECT_EQ(seller.levelText->text, "Lvl.2");
    EXPECT_TRUE(button->interactable);
    button->Click();
    EXPECT_EQ(seller.priceText->text, "MAX");
    EXPECT_EQ(seller.levelText->text, "Lvl.3");
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(gold->GetSession()->Quantity(), 0);
}

TEST_F(UpgradeButtonTest, AClickSoundsEvenWhenThePurchaseIsRefused) {
    MakeButton();
    // Let the click through although the button would refuse it.
    button->interactable = true;
    // Comes before the click, so that Played can tell whether the click started the sound.
    ArmProbe(*source);
    button->Click();
    EXPECT_TRUE(Played(*source));
    // The balance is 0 and the price 1500, so the purchase is refused although the click was
    // heard.
    EXPECT_EQ(upgrade->GetSession()->Level(), 0);
}

TEST_F(UpgradeButtonTest, AnUpgradeWithoutValuesFailsTheSetUpAndLeavesNothingListening) {
    // Replaces the fixture's upgrade before MakeButton reads it.
    upgrade = &MakeUpgrade(*gold, {}, {});
    MakeButton(false);
    EXPECT_EQ(TakeWarnings().size(), 1U);
    // Neither the currency nor a click reaches the session that was never made.
    gold->GetSession()->SetValue(5000, false);
    button->Click();
    EXPECT_EQ(gold->GetSession()->Quantity(), 5000);
}

TEST_F(UpgradeButtonTest, ADestroyedButtonNoLongerListens) {
    UpgradeButton& seller = MakeButton(false);
    // Taken first, because the seller can't be reached once its object is destroyed.
    Text& price = *seller.priceText.Get();
    Platform::Destroy(seller.GetSceneObject());
    gold->GetSession()->SetValue(5000, false);
    // A button still listening would now replace the price with that of the next level, 250.
    upgrade->GetSession()->Up();
    EXPECT_EQ(price.text, "1.5K");
}

}  // namespace
