/*
 * Drives the authored interface scene through SDL's event queue and checks what gold, upgrade
 * levels, labels and the sound toggle become. The fixture opens a window, builds the overlay and
 * key shortcuts on it, then loads the scene. Its helpers turn a widget's rect into a window point,
 * push the matching SDL events and pump the window once, after which a test reads the components
 * and sessions directly. The upgrade-table test at the end uses no window and compares the loaded
 * assets level by level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "app/KeyShortcuts.h"
#include "framework/diagnostics/MyDebug.h"
#include "framework/economy/CurrencySession.h"
#include "framework/economy/CurrencyType.h"
#include "framework/economy/Upgrade.h"
#include "framework/economy/UpgradeButton.h"
#include "framework/economy/UpgradeSession.h"
#include "framework/presentation/sound/AudioController.h"
#include "framework/presentation/ui/MainMenu.h"
#include "framework/presentation/ui/Toggle.h"
#include "framework/units/StatsComponent.h"
#include "game/ui/HPBar.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Content.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/uidraw/CanvasFit.h"
#include "platform/uidraw/UiOverlay.h"
#include "tests/app/AuthoredContentTest.h"
#include "tests/support/OffscreenGl.h"
#include "tests/support/content/FindObject.h"

namespace {

using Platform::Content;
using Platform::SceneObject;
using Platform::Vec2;
using VORKEngine::Upgrade;
using VORKEngine::UpgradeButton;

// The interface preview: the HUD, the hidden main menu and 140 gold, in the game's 540 x 960
// window, with clicks, touches and keys going through the window's own event queue.
class HudTest : public AppTests::AuthoredContentTest {
protected:
    void SetUp() override {
        AuthoredContentTest::SetUp();
        gl.Open(540, 960);
        // A skip or fatal failure inside either call above returns from that call alone, so it has
        // to be checked here. Leaving early keeps overlay, keys and gold null.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        overlay = std::make_unique<Platform::UiOverlay>(gl.Window(), gl.Renderer());
        keys = std::make_unique<App::KeyShortcuts>(gl.Window());
        Content::LoadScene("scenes/Interface");
        // Kept as a plain pointer: the fixture does not own the asset and never frees it.
        gold = &Content::LoadAsset<VORKEngine::CurrencyType>("resources/Gold");
    }

    void TearDown() override {
        // Runs even when SetUp stopped early, where both resets do nothing on null pointers. The
        // shortcuts and the overlay were built on the window, so they go before gl closes it.
        AuthoredContentTest::TearDown();
        keys.reset();
        overlay.reset();
        gl.Close();
    }

    // The named object must itself carry an UpgradeButton, because the component pointer is
    // dereferenced unchecked.
    static UpgradeButton& Seller(const char* name) {
        return *Tests::GetObject(name).GetComponent<UpgradeButton>();
    }
    static std::string Label(const Platform::Ref<Platform::Text>& text) { return text->text; }
    double Gold() const { return gold->GetSession()->Quantity(); }

    // The middle of a widget, in the window points the pointer reports.
    Vec2 WindowPointOf(const SceneObject& widget) {
        // The widget must sit under a Canvas, whose reference resolution sets the units of the
        // rect below. The layout test takes that screen as 1080 x 1920 while the window is 540 x
        // 960, so a canvas point cannot be used as a pointer position without the conversion.
        const auto& canvas = *widget.GetComponentInParent<Platform::Canvas>();
        const Platform::Rect rect = widget.GetComponent<Platform::RectTransform>()->ScreenRect();
        return Platform::CanvasFit::For(canvas.referenceResolution, gl.Window().Viewport())
            .ToWindow(rect.Center());
    }

    void Click(const SceneObject& widget) {
        const Vec2 at = WindowPointOf(widget);
        // Both halves of the click are queued before the single PollEvents call, so one pump
        // handles press and release in order. SDL_PushEvent copies the event, which lets the local
        // one end with each pass.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            // SDL's mouse events carry whole numbers, so the cast drops any fraction: 270.5
            // becomes 270.
            event.button.x = static_cast<Sint32>(at.x);
            event.button.y = static_cast<Sint32>(at.y);
            SDL_PushEvent(&event);
        }
        EXPECT_TRUE(gl.Window().PollEvents());
    }

    // Fingers report fractions of the window.
    void Tap(const SceneObject& widget) {
        const Vec2 at = WindowPointOf(widget);
        for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event event{};
            event.type = type;
            // Press and release share one id so that they count as the same finger.
            event.tfinger.fingerId = 7;
            // The divisors are the size given to gl.Open and must change with it. A point at x 270
            // is sent as 0.5.
            event.tfinger.x = at.x / 540.0F;
            event.tfinger.y = at.y / 960.0F;
            SDL_PushEvent(&event);
        }
        EXPECT_TRUE(gl.Window().PollEvents());
    }

    // Sends the key going down with no release after it, so a shortcut has to act on the press
    // itself. The zeroed event also leaves the repeat flag clear, which marks a fresh press.
    void Press(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
        EXPECT_TRUE(gl.Window().PollEvents());
    }

    // Declared before the two objects built on its window, so member destruction, which runs in
    // reverse, would also end them first.
    Tests::OffscreenGl gl;
    std::unique_ptr<Platform::UiOverlay> overlay;
    std::unique_ptr<App::KeyShortcuts> keys;
    VORKEngine::CurrencyType* gold = nullptr;
};

// Follows the gold through two purchases: 140 less 100 leaves 40, adding 1960 makes 2000, and the
// speed upgrade's 120 leaves 1880. Labels show the level plus one, so a session at level 0 reads
// Lvl.1.
TEST_F(HudTest, AClickOnAnUpgradeButtonPaysItsPriceAndRaisesItsLevel) {
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    UpgradeButton& army = Seller("Army Upgrade");
    UpgradeButton& speed = Seller("Speed Upgrade");
    UpgradeButton& strength = Seller("Strength Upgrade");
    const auto& counter = *Tests::GetObject("Amount").GetComponent<Platform::Text>();
    EXPECT_EQ(counter.text, "140");
    EXPECT_EQ(Label(army.nameText), "Army");
    EXPECT_EQ(Label(army.levelText), "Lvl.1");
    EXPECT_EQ(Label(army.priceText), "100");
    EXPECT_TRUE(speed.GetComponent<Platform::Button>()->interactable);
    EXPECT_FALSE(strength.GetComponent<Platform::Button>()->interactable);

    Click(army.GetSceneObject());
    EXPECT_DOUBLE_EQ(Gold(), 40.0);
    EXPECT_EQ(army.upgrade->GetSession()->Level(), 1);
    EXPECT_EQ(army.upgrade->GetSession()->currentIntValue(), 4);
    EXPECT_EQ(Label(army.levelText), "Lvl.2");
    EXPECT_EQ(Label(army.priceText), "150");
    EXPECT_EQ(counter.text, "40");
    // Speed was on sale at 140 gold but costs 120, so spending on another button has to switch
    // this one off too.
    EXPECT_FALSE(speed.GetComponent<Platform::Button>()->interactable);

    // A button that cannot be afforded takes the click and sells nothing.
    Click(strength.GetSceneObject());
    EXPECT_DOUBLE_EQ(Gold(), 40.0);
    EXPECT_EQ(strength.upgrade->GetSession()->Level(), 0);

    gold->GetSession()->AddValue(1960.0, false);
    // No event is pumped between the change and this check, so the counter has to follow the
    // session at once.
    EXPECT_EQ(counter.text, "2.0K");
    Tap(speed.GetSceneObject());
    EXPECT_DOUBLE_EQ(Gold(), 1880.0);
    EXPECT_EQ(speed.upgrade->GetSession()->Level(), 1);
    EXPECT_EQ(Label(speed.levelText), "Lvl.2");
    // The short form cuts off instead of rounding: 1880 is 1.88 thousand and shows as 1.8K, where
    // rounding would give 1.9K.
    EXPECT_EQ(counter.text, "1.8K");
}

TEST_F(HudTest, TheMainMenuListsTheLocationsOverTheHudAndTakesItsClicks) {
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    SceneObject& menu = Tests::GetObject("Main Menu");
    ASSERT_NE(menu.GetComponent<VORKEngine::MainMenu>(), nullptr);
    menu.SetActive(true);
    // Higher than any real widget, so the first location passes the comparison.
    float lastTop = 1e9F;
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "Location " + std::to_string(i);
        const SceneObject& location = Tests::GetObject(name);
        ASSERT_NE(location.GetComponent<Platform::Button>(), nullptr) << name;
        EXPECT_EQ(location.ChildObject(0).GetComponent<Platform::Text>()->text, name);
        // Top to bottom, in order.
        const float top = location.GetComponent<Platform::RectTransform>()->ScreenRect().Max().y;
        // Canvas y grows upward, so an entry further down the list has the smaller top.
        EXPECT_LT(top, lastTop) << name;
        lastTop = top;
    }

    // The menu's backdrop keeps the HUD's buttons from being bought through it.
    Click(Tests::GetObject("Army Upgrade"));
    EXPECT_DOUBLE_EQ(Gold(), 140.0);
    menu.SetActive(false);
    // Repeats the very same click with the menu closed. That it now pays 100 shows that the menu
    // stopped the first one, not a missed position.
    Click(Tests::GetObject("Army Upgrade"));
    EXPECT_DOUBLE_EQ(Gold(), 40.0);
}

TEST_F(HudTest, TheHudsPiecesSitInsideTheScreenApartFromEachOther) {
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    const std::vector<const char*> pieces = {"HP Bar Slot", "Currency",   "Sound Toggle", "Army",
                                             "Army Slot",   "Speed Slot", "Strength Slot"};
    std::vector<Platform::Rect> rects;
    // In canvas units, which is why it is not the window's 540 x 960.
    const Platform::Rect screen{0, 0, 1080, 1920};
    for (const char* piece : pieces) {
        const Platform::Rect rect =
            Tests::GetObject(piece).GetComponent<Platform::RectTransform>()->ScreenRect();
        // The far corner is pulled in by one unit so that a piece flush with the screen's edge
        // passes: a corner at (1080, 1920) is tested as (1079, 1919).
        EXPECT_TRUE(screen.Contains(rect.Min()) && screen.Contains(rect.Max() - Vec2{1, 1}))
            << piece;
        // Holds just the pieces already visited, so each pair is compared once. Rects are pushed
        // in the order of the names, which keeps pieces[j] the right label for rects[j].
        for (size_t j = 0; j < rects.size(); ++j) {
            // Two rects are apart when one ends at or before the start of the other on either
            // axis, so touching edges are allowed.
            const bool apart = rect.Max().x <= rects[j].x || rects[j].Max().x <= rect.x ||
                               rect.Max().y <= rects[j].y || rects[j].Max().y <= rect.y;
            EXPECT_TRUE(apart) << piece << " overlaps " << pieces[j];
        }
        rects.push_back(rect);
    }
    // The bar's slot is a place at the top, above everything else, holding the HP bar alone.
    const SceneObject& slot = Tests::GetObject("HP Bar Slot");
    EXPECT_EQ(slot.ComponentCount(), 2U);  // its Transform and RectTransform
    ASSERT_EQ(slot.ChildObjectCount(), 1U);
    EXPECT_NE(slot.ChildObject(0).GetComponent<HPBar>(), nullptr);
    // Index 0 is the HP bar's slot, which therefore has to stay first in the list of pieces. Its
    // lower edge may touch the top of another piece but not go below it.
    for (size_t j = 1; j < rects.size(); ++j) {
        EXPECT_GE(rects[0].y, rects[j].Max().y) << pieces[j];
    }
}

TEST_F(HudTest, F1HidesAndShowsTheDebugOverlayAndMSwitchesTheSoundAsTheToggleDoes) {
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    SceneObject& debug = SceneObject::Create("Debug Overlay");
    auto& debugCanvas = debug.AddComponent<Platform::Canvas>();
    debug.AddComponent<VORKEngine::Debuging::MyDebug>();
    auto& controller = VORKEngine::AudioController::Instance();
    auto& music = controller.GetSceneObject().AddComponent<Platform::AudioSource>();
    // One source serves as both music and sound, so its single mute flag answers for the two. It
    // is assigned before the first M press, which needs something to mute.
    controller.AudioSourceMusic = music;
    controller.AudioSourceSound = music;
    auto& toggle = *Tests::GetObject("Sound Toggle").GetComponent<VORKEngine::UI::Toggle>();

    Press(SDLK_F1);
    // F1 is seen on the canvas component's enabled state, not on whether the object is active.
    EXPECT_FALSE(debugCanvas.Enabled());
    Press(SDLK_F1);
    EXPECT_TRUE(debugCanvas.Enabled());

    Press(SDLK_m);
    EXPECT_TRUE(music.Mute());
    EXPECT_FALSE(toggle.IsChecked());
    EXPECT_EQ(toggle.iconImage->sprite->Name(), "SoundOff");

    // With the HUD away the key still switches, and the toggle shows it when the HUD is back.
    SceneObject& hud = Tests::GetObject("HUD");
    hud.SetActive(false);
    Press(SDLK_m);
    EXPECT_FALSE(music.Mute());
    hud.SetActive(true);
    // Nothing is pumped after the HUD returns, so the toggle has to catch up with the switched
    // sound without another event.
    EXPECT_TRUE(toggle.IsChecked());
    EXPECT_EQ(toggle.iconImage->sprite->Name(), "SoundOn");
}

// The upgrades as authored: each level dearer and stronger than the one before, paid in gold,
// on stats that the units they serve carry.
using UpgradeTablesTest = AppTests::AuthoredContentTest;

TEST_F(UpgradeTablesTest, EachLevelCostsAndGivesMoreThanTheLastOnAStatTheShootersCarry) {
    // One upgrade asset and the name of the stat it is expected to raise.
    struct Case {
        const char* path;
        const char* stat;
    };
    const auto& gold = Content::LoadAsset<VORKEngine::CurrencyType>("resources/Gold");
    for (const Case& c :
         {Case{"resources/upgrades/Army", ""}, Case{"resources/upgrades/Speed", "AttackCooldown"},
          Case{"resources/upgrades/Strength", "Strength"}}) {
        const auto& upgrade = Content::LoadAsset<Upgrade>(c.path);
        // Compares addresses, so the upgrade must refer to the very object that LoadAsset
        // returned, not to an equal copy.
        EXPECT_EQ(upgrade.Currency().Get(), &gold) << c.path;
        EXPECT_EQ(upgrade.UpgradedStatName(), c.stat);
        // Stops the test here if prices run short, before the loop looks them up by level.
        ASSERT_GE(upgrade.prices.size(), upgrade.values.size()) << c.path;
        // The price of level 0 is never charged.
        for (int32_t level = 1; level <= upgrade.MaxLevel(); ++level) {
            EXPECT_GT(upgrade.GetValue(level), upgrade.GetValue(level - 1)) << c.path << level;
            // Values are compared from level 1 against level 0, but prices start one step later:
            // with three levels, 2 is compared with 1 and 3 with 2.
            if (level >= 2) {
                EXPECT_GT(upgrade.GetPrice(level), upgrade.GetPrice(level - 1)) << c.path << level;
            }
        }
        // Without a stat name there is nothing to look up on the units.
        if (*c.stat == '\0') {
            continue;
        }
        // Both templates must have the stat, and each must carry a StatsComponent, since the
        // pointer is dereferenced directly.
        for (const char* unit : {"templates/Rogue", "templates/Helicopter"}) {
            const auto& stats =
                *Content::LoadTemplate(unit).GetComponent<VORKEngine::BuffSystem::StatsComponent>();
            EXPECT_TRUE(stats.HasStat(c.stat)) << unit << " " << c.stat;
        }
    }
}

}  // namespace
