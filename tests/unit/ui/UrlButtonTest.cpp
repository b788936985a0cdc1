/*
 * Checks that a click on a Button reaches the UrlButton beside it and ends in the device's URL
 * launcher, and that of the addresses tried only web ones get that far. The fixture replaces the
 * launcher, which is shared by the whole program, with one that fills `opened`, so the tests
 * compare that list and no browser starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "ui/UrlButton.h"

using Platform::GameObject;

namespace UrlButtonTests {

// Records the addresses handed to the browser instead of opening them.
class UrlButtonTest : public ::testing::Test {
protected:
    UrlButtonTest() {
        // The lambda holds `this`, so it must not outlive the fixture; the destructor puts an
        // empty launcher in its place.
        Platform::Device::SetUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~UrlButtonTest() override { Platform::Device::SetUrlLauncher({}); }

    Platform::Runtime runtime;
    std::vector<std::string> opened;
};

TEST_F(UrlButtonTest, AClickOpensTheAddressOnceTheButtonHasStarted) {
    GameObject* o = GameObject::Create("store");
    auto& button = o->AddComponent<Platform::Button>();
    auto& link = o->AddComponent<Zelkor::UI::UrlButton>();
    link.url = "https://example.org/mirkzal";
    button.Click();
    EXPECT_TRUE(opened.empty());  // attached before the first frame
    runtime.Frame(1.0 / 60);
    button.Click();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/mirkzal"});
    link.url = "http://example.org/other";  // read when clicked
    button.Click();
    EXPECT_EQ(opened.back(), "http://example.org/other");
}

TEST_F(UrlButtonTest, OnlyWebAddressesAreOpened) {
    GameObject* o = GameObject::Create("link");
    auto& link = o->AddComponent<Zelkor::UI::UrlButton>();  // no button: OpenUrl still works
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "", "https://ok.example"}) {
        link.url = url;
        link.OpenUrl();
    }
    // With no Button on the object the frame must pass without opening anything more.
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(opened, std::vector<std::string>{"https://ok.example"});
}

}  // namespace UrlButtonTests
