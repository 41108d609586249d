#include "platform/ui/HitTest.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/platform/ui/Widgets.h"
#include "tests/support/World.h"

namespace {

using Platform::Button;
using Platform::Canvas;
using Platform::SceneObject;
using Platform::Vec2;
using Platform::Ui::HitTest;
using UiTests::Layout;

// Pinned by its lower-left corner to the parent's lower-left corner.
Layout At(float x, float y, float width, float height) {
    return {{0, 0}, {0, 0}, {0, 0}, {x, y}, {width, height}};
}

Button& AddButton(SceneObject& parent, const std::string& name, const Layout& layout) {
    return UiTests::Widget(parent, name, layout).GetSceneObject().AddComponent<Button>();
}

std::string NameOf(const Button* button) {
    return button != nullptr ? button->GetSceneObject().Name() : "none";
}

// A 1000x1000 canvas:
//   Panel  (100,100)-(600,600), a button itself
//     Inner   (200,200)-(400,400) inside the panel
//   Later  (300,300)-(500,500), a later sibling drawn over the panel and its child
class HitTestTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneObject& root = UiTests::Child(nullptr, "Canvas");
        canvas = &root.AddComponent<Canvas>();
        canvas->referenceResolution = {1000, 1000};
        panel = &AddButton(root, "Panel", At(100, 100, 500, 500));
        inner = &AddButton(panel->GetSceneObject(), "Inner", At(100, 100, 200, 200));
        later = &AddButton(root, "Later", At(300, 300, 200, 200));
    }

    std::string Hit(Vec2 point) const { return NameOf(HitTest(*canvas, point)); }

    Canvas* canvas = nullptr;
    Button* panel = nullptr;
    Button* inner = nullptr;
    Button* later = nullptr;
};

TEST_F(HitTestTest, PicksTheTopmostButtonUnderThePoint) {
    EXPECT_EQ(Hit({150, 150}), "Panel");
    EXPECT_EQ(Hit({250, 250}), "Inner");
    EXPECT_EQ(Hit({350, 350}), "Later");
    EXPECT_EQ(Hit({450, 450}), "Later");
    EXPECT_EQ(Hit({550, 450}), "Panel");
    EXPECT_EQ(Hit({50, 50}), "none");
    EXPECT_EQ(Hit({700, 700}), "none");
    // Edges are half-open: the lower-left edge belongs to a rectangle, the upper-right does not.
    EXPECT_EQ(Hit({100, 100}), "Panel");
    EXPECT_EQ(Hit({600, 150}), "none");
}

TEST_F(HitTestTest, AButtonThatRefusesClicksOrAPanelAboveTakesTheClickAndDoesNothing) {
    later->interactable = false;
    EXPECT_EQ(Hit({350, 350}), "none");
    EXPECT_TRUE(Platform::Ui::Hit(*canvas, {350, 350}).covered);
    EXPECT_EQ(Hit({250, 250}), "Inner");
    // A disabled button is no widget: what lies below it takes the click.
    later->interactable = true;
    inner->Enabled(false);
    EXPECT_EQ(Hit({250, 250}), "Panel");
    // A disabled button still passes its rectangle to its children.
    inner->Enabled(true);
    panel->Enabled(false);
    EXPECT_EQ(Hit({250, 250}), "Inner");
    panel->Enabled(true);
    // A panel drawn over the buttons swallows clicks on them; off the panel they still work.
    SceneObject& popup =
        UiTests::Widget(canvas->GetSceneObject(), "Popup", At(200, 200, 100, 100)).GetSceneObject();
    popup.AddComponent<Platform::Image>();
    EXPECT_EQ(Hit({250, 250}), "none");
    EXPECT_EQ(Hit({150, 150}), "Panel");
    popup.SetActive(false);
    EXPECT_EQ(Hit({250, 250}), "Inner");
}

TEST_F(HitTestTest, AButtonWithoutARectangleIsNeverHit) {
    SceneObject& bare = UiTests::Child(&canvas->GetSceneObject(), "Bare");
    bare.AddComponent<Button>();
    EXPECT_EQ(Hit({800, 800}), "none");
    EXPECT_EQ(Hit({150, 150}), "Panel");
}

TEST_F(HitTestTest, AnInactiveCanvasTakesNoClicks) {
    canvas->GetSceneObject().SetActive(false);
    EXPECT_EQ(Hit({150, 150}), "none");
}

}  // namespace
