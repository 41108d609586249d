/*
 * Checks that a click runs a button's listeners in the order they subscribed, and that a button
 * refusing clicks runs none. Listeners append their tag to a vector local to the test, so its
 * contents show who was called and how often. The refusal test runs once for each way of refusing,
 * then restores the button and clicks again.
 */
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/ui/Widgets.h"
#include "tests/support/World.h"

namespace {

using Platform::Button;
using Platform::SceneObject;

// Holds only a pointer to the vector, so several listeners can write to one ordered record.
struct Listener {
    std::vector<std::string>* heard;
    std::string tag;
    void OnClick() { heard->push_back(tag); }
};

class ButtonTest : public Tests::WorldTest {};

TEST_F(ButtonTest, ClickReachesListenersInSubscriptionOrder) {
    std::vector<std::string> heard;
    Listener first{&heard, "first"};
    Listener second{&heard, "second"};
    Button& button = UiTests::Child(nullptr, "Buy").AddComponent<Button>();
    button.OnClick.Add<&Listener::OnClick>(&second);
    button.OnClick.Add<&Listener::OnClick>(&first);
    // The same listener is added a second time and is then called twice per click; subscriptions
    // are not merged.
    button.OnClick.Add<&Listener::OnClick>(&second);

    button.Click();
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "first", "second"}));

    // One Remove takes away one subscription, the latest: second, first, second becomes second,
    // first. Removing the earliest would have left first, second.
    button.OnClick.Remove<&Listener::OnClick>(&second);
    heard.clear();
    button.Click();
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "first"}));
}

struct RefusalCase {
    const char* name;
    std::function<void(Button&, SceneObject& parent)> refuse;
};

class ButtonRefusalTest : public Tests::WorldTest,
                          public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ButtonRefusalTest, ClickDoesNothingAndWorksAgainOnceRestored) {
    std::vector<std::string> heard;
    Listener listener{&heard, "heard"};
    SceneObject& parent = UiTests::Child(nullptr, "Panel");
    Button& button = UiTests::Child(&parent, "Buy").AddComponent<Button>();
    button.OnClick.Add<&Listener::OnClick>(&listener);

    GetParam().refuse(button, parent);
    EXPECT_FALSE(button.AcceptsClicks());
    button.Click();
    EXPECT_TRUE(heard.empty());

    // Undoes all four refusals whichever one the case applied, so the test body needs no matching
    // restore step per case.
    button.interactable = true;
    button.Enabled(true);
    button.GetSceneObject().SetActive(true);
    parent.SetActive(true);
    EXPECT_TRUE(button.AcceptsClicks());
    button.Click();
    // A single entry shows that the refused click was not kept and delivered later.
    EXPECT_EQ(heard, std::vector<std::string>{"heard"});
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ButtonRefusalTest,
    ::testing::Values(
        RefusalCase{"NotInteractable", [](Button& b, SceneObject&) { b.interactable = false; }},
        RefusalCase{"Disabled", [](Button& b, SceneObject&) { b.Enabled(false); }},
        RefusalCase{"InactiveObject",
                    [](Button& b, SceneObject&) { b.GetSceneObject().SetActive(false); }},
        RefusalCase{"InactiveParent", [](Button&, SceneObject& p) { p.SetActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
