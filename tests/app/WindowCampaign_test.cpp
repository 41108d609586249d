#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/CommandLine.h"
#include "app/SceneComponents.h"
#include "app/WindowRun.h"
#include "framework/economy/UpgradeButton.h"
#include "framework/units/HealthComponent.h"
#include "game/castle/Castle.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/ui/SelectLevelButton.h"
#include "game/ui/UIManager.h"
#include "platform/math/Rgba.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/PngFile.h"
#include "platform/render/gl/VirtualDisplay.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/uidraw/CanvasFit.h"
#include "tests/app/AuthoredContentTest.h"
#include "tests/support/PointerClick.h"
#include "tests/support/TestDisplay.h"
#include "tests/support/content/FindObject.h"

namespace {

using App::WindowRun;

// The first castle falls within about a minute of game time; three are more than a player
// takes.
constexpr int32_t kSiegeFrames = 3 * 60 * 60;
// How often the window is drawn while the test plays: a player's glance twice a second. The
// frames between run as they would on screen but cost no drawing, which would take minutes.
constexpr int32_t kGlance = 30;
// A player's moment to see the victory window before clicking.
constexpr int32_t kReactionFrames = 30;
// When the window is looked at during the first siege, from its start.
constexpr int32_t kBesiegedFrames = 5 * 60;
// The army reaches a castle and hits it within seconds of a location's start.
constexpr int32_t kFirstBlowFrames = 20 * 60;

// Whether an RGBA pixel is the colour, give or take a few steps in every channel.
bool IsNear(const uint8_t* pixel, Platform::Rgba colour) {
    const float channels[3] = {colour.r, colour.g, colour.b};
    for (int c = 0; c < 3; ++c) {
        if (std::abs(pixel[c] - static_cast<int>(std::lround(channels[c] * 255.0F))) > 6) {
            return false;
        }
    }
    return true;
}

// How much of a picture is of one colour. Fog and lighting shade the ground and the castle, but
// the sky is the camera's background colour itself.
double ShareOf(const Platform::PixelImage& image, Platform::Rgba colour) {
    const size_t pixels = image.rgba.size() / 4;
    size_t near = 0;
    for (size_t i = 0; i < pixels; ++i) {
        near += IsNear(&image.rgba[i * 4], colour) ? 1 : 0;
    }
    return pixels == 0 ? 0.0 : static_cast<double>(near) / static_cast<double>(pixels);
}

// The real game in a window on the display or a virtual one, played through the window's own
// event queue, the run's frames back to back.
class WindowCampaignTest : public AppTests::AuthoredContentTest {
protected:
    void SetUp() override {
        AuthoredContentTest::SetUp();
        Tests::NeedDisplay(display);
        if (IsSkipped()) {
            return;
        }
        run = WindowRun::Open();
        ASSERT_NE(run, nullptr);
        App::Options options;
        options.seed = 3;
        ASSERT_TRUE(run->Start(options, Platform::RealTimeDriver::Pacing::BackToBack));
    }
    void TearDown() override {
        run.reset();
        AuthoredContentTest::TearDown();
        display.reset();
        for (const std::filesystem::path& shot : shots) {
            if (HasFailure()) {
                std::printf("Screenshot kept: %s\n", shot.c_str());
            } else {
                std::filesystem::remove(shot);
            }
        }
    }

    // A person's click on the middle of the button, where the window shows it now.
    void Click(const Platform::Button& button) const {
        const auto* rect = button.GetComponent<Platform::RectTransform>();
        ASSERT_NE(rect, nullptr) << button.GetSceneObject().Name();
        Tests::PushClickOn(*rect, run->Viewport());
    }

    // The next frame, drawn at a glance.
    void Step() {
        const bool glance = Platform::Time::FrameCount() % kGlance == 0;
        ASSERT_TRUE(run->RunFrame(glance ? WindowRun::Frame::Shown : WindowRun::Frame::Undrawn))
            << "the window closed";
    }

    // The next frame as the window shows it, also written as a PNG to the temporary folder, to
    // look at when the test fails.
    Platform::PixelImage Screenshot(const std::string& name) {
        EXPECT_TRUE(run->RunFrame(WindowRun::Frame::Captured)) << "the window closed";
        const Platform::PixelImage& image = run->Screenshot();
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() /
            ("siege-window-campaign-" + name + "-" + std::to_string(::getpid()) + ".png");
        std::string error;
        EXPECT_TRUE(Platform::WritePng(file.string(), image, error)) << error;
        shots.push_back(file);
        return image;
    }

    // Whether the picture shows the button where a click goes to it: its own colour just inside
    // its left edge, clear of its label.
    void ExpectDrawnWhereClicked(const Platform::PixelImage& image,
                                 const Platform::Button& button) const {
        const auto* rect = button.GetComponent<Platform::RectTransform>();
        const auto* face = button.GetComponent<Platform::Image>();
        ASSERT_TRUE(rect != nullptr && face != nullptr) << button.GetSceneObject().Name();
        const Platform::RenderViewport viewport = run->Viewport();
        const Platform::Vec2 at = Tests::WindowPointOf(*rect, viewport, {0.04F, 0.5F}) *
                                  Platform::CanvasFit::PixelsPerPoint(viewport);
        const auto x = static_cast<int32_t>(at.x);
        const auto y = static_cast<int32_t>(at.y);
        ASSERT_TRUE(x >= 0 && x < image.width && y >= 0 && y < image.height)
            << button.GetSceneObject().Name() << " is off screen";
        const uint8_t* pixel = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
        EXPECT_TRUE(IsNear(pixel, face->color))
            << button.GetSceneObject().Name() << " is not drawn at " << x << ", " << y;
    }

    static Platform::Rgba SkyOf(const Location& location) {
        const auto* camera = location.GetSceneObject().GetComponentInChildren<Platform::Camera>();
        EXPECT_NE(camera, nullptr) << location.GetSceneObject().Name();
        return camera != nullptr ? camera->backgroundColor : Platform::Rgba::Black();
    }

    std::unique_ptr<Platform::VirtualDisplay> display;
    std::unique_ptr<WindowRun> run;
    std::vector<std::filesystem::path> shots;
};

// From the main menu to the second castle as a player gets there: the first location's button,
// every upgrade the money allows as soon as its button lights up, the castle's fall, the victory
// window's "Next castle". Then the second location is what the window shows, under its own sky,
// and its siege has begun.
TEST_F(WindowCampaignTest, APlayerTakesTheFirstCastleAndGoesOnToTheSecond) {
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    const Platform::PixelImage menu = Screenshot("menu");
    auto* manager = Platform::SceneManager::FindFirstComponent<LocationManager>();
    auto* screens = Platform::SceneManager::FindFirstComponent<UIManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(screens, nullptr);
    const Location& first = *Tests::GetObject("Location 1").GetComponent<Location>();
    const Location& second = *Tests::GetObject("Location 2").GetComponent<Location>();
    ASSERT_EQ(manager->Current(), nullptr) << "the game opens on its menu";

    const auto* pick = screens->MAINMENU->GetComponentInChildren<SelectLevelButton>();
    ASSERT_NE(pick, nullptr);
    ASSERT_EQ(pick->location.Get(), &first);
    const auto& pickButton = *pick->GetComponent<Platform::Button>();
    ExpectDrawnWhereClicked(menu, pickButton);
    Click(pickButton);
    Step();
    ASSERT_EQ(manager->Current(), &first) << "the menu's first button was not clicked";
    const int32_t started = Platform::Time::FrameCount();

    const std::vector<VORKEngine::UpgradeButton*> shop =
        App::ComponentsInScene<VORKEngine::UpgradeButton>(*screens->GetSceneObject().GetScene());
    ASSERT_EQ(shop.size(), 3U);
    Platform::PixelImage besieged;
    while (!screens->VICTORY->IsOpened() && Platform::Time::FrameCount() < kSiegeFrames) {
        for (const VORKEngine::UpgradeButton* upgrade : shop) {
            const auto& button = *upgrade->GetComponent<Platform::Button>();
            if (button.AcceptsClicks()) {
                Click(button);
            }
        }
        if (Platform::Time::FrameCount() == started + kBesiegedFrames) {
            besieged = Screenshot("location1");
        } else {
            Step();
        }
    }
    int32_t levels = 0;
    for (const VORKEngine::UpgradeButton* upgrade : shop) {
        levels += upgrade->upgrade->GetSession()->Level();
    }
    ASSERT_TRUE(screens->VICTORY->IsOpened()) << "the first castle stood";
    EXPECT_GE(levels, 3) << "the clicks on the upgrade buttons bought little or nothing";
    EXPECT_EQ(manager->Current(), &first);

    for (int32_t i = 0; i < kReactionFrames; ++i) {
        Step();
    }
    const Platform::PixelImage victory = Screenshot("victory");
    const auto* next =
        screens->VICTORY->GetSceneObject().GetComponentInChildren<SelectLevelButton>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->location.Get(), &second);
    const auto& nextButton = *next->GetComponent<Platform::Button>();
    ASSERT_TRUE(nextButton.AcceptsClicks());
    ExpectDrawnWhereClicked(victory, nextButton);
    Click(nextButton);
    Step();

    ASSERT_EQ(manager->Current(), &second) << "the victory window's button was not clicked";
    EXPECT_TRUE(second.GetSceneObject().ActiveInHierarchy());
    EXPECT_FALSE(first.GetSceneObject().ActiveInHierarchy());
    const VORKEngine::HealthComponent* castle = second.Castle()->Health();
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->HP(), castle->hpMax) << "the second castle starts whole";
    for (int32_t i = 0; i < kFirstBlowFrames && castle->HP() == castle->hpMax; ++i) {
        Step();
    }
    EXPECT_LT(castle->HP(), castle->hpMax) << "nobody attacks the second castle";
    EXPECT_FALSE(screens->VICTORY->IsOpened());
    const Platform::PixelImage shown = Screenshot("location2");

    // Each location's sky is its camera's: the first one's while it was besieged, then the
    // second one's, and none of the first's left.
    const Platform::Rgba firstSky = SkyOf(first);
    const Platform::Rgba secondSky = SkyOf(second);
    EXPECT_GT(ShareOf(besieged, firstSky), 0.05);
    EXPECT_LT(ShareOf(besieged, secondSky), 0.005);
    EXPECT_GT(ShareOf(shown, secondSky), 0.05) << "the window does not show the second location";
    EXPECT_LT(ShareOf(shown, firstSky), 0.005) << "the window still shows the first location";
    run->Finish();
}

}  // namespace
