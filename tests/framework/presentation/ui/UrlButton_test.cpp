/*
 * Exercises a component that opens its url when the Button on the same object is clicked. A click
 * goes from Button to UrlButton, and links that pass its scheme check end up in the recording
 * opener, where the tests read them back. Refused links and a missing Button show up as warnings
 * instead.
 */
#include "framework/presentation/ui/UrlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "tests/platform/web/RecordingOpener.h"
#include "tests/support/World.h"

namespace {

using Platform::Button;
using Platform::SceneObject;
using VORKEngine::UI::UrlButton;

class UrlButtonTest : public Tests::WorldTest {
protected:
    // Authored while inactive, so the button is created with its link in place.
    static UrlButton& MakeButton(const std::string& url) {
        SceneObject& object = SceneObject::Create("Site");
        object.SetActive(false);
        object.AddComponent<Button>();
        UrlButton& button = object.AddComponent<UrlButton>();
        button.url = url;
        object.SetActive(true);
        return button;
    }

    // GoogleTest builds a new fixture for each test, so opened holds only the links of the running
    // one.
    Tests::RecordingOpener opener;
};

TEST_F(UrlButtonTest, AClickOpensTheLink) {
    UrlButton& site = MakeButton("https://example.org/siege");
    site.GetComponent<Button>()->Click();
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.org/siege"});
}

TEST_F(UrlButtonTest, ALinkThatIsNoWebLinkIsRefusedAndNamed) {
    UrlButton& site = MakeButton("file:///home/player/.ssh/id_rsa");
    site.GetComponent<Button>()->Click();
    // A refusal has two halves: nothing reaches the opener, and the warning quotes the link in
    // full.
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{
                                  "Refused to open the link 'file:///home/player/.ssh/id_rsa': "
                                  "only http:// and https:// links open"});
}

TEST_F(UrlButtonTest, ADestroyedLinkButtonNoLongerHearsItsButton) {
    UrlButton& site = MakeButton("https://example.org");
    // Fetched before the Destroy, because site must not be used to find it afterwards.
    Button& button = *site.GetComponent<Button>();
    Platform::Destroy(site);
    button.Click();
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(UrlButtonTest, WithoutAButtonItSaysWhy) {
    SceneObject::Create("Site").AddComponent<UrlButton>();
    EXPECT_EQ(
        TakeWarnings(),
        std::vector<std::string>{"Awake of 'Site' failed: UrlButton needs a Button on its object"});
}

}  // namespace
