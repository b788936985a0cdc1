// The interstitial popups' candidate list, read strictly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/InterstitialValues.h"
#include "content/menus/MenuTemplates.h"
#include "platform/core/Exceptions.h"

using Content::InterstitialValues;
using Zelkor::UI::Menu;

TEST(InterstitialValues, TheBuiltInFileReadsAndBadValuesAreNamed) {
    // Read takes the menus that have a template, which lets it refuse a popup whose name is a real
    // menu but which could not be shown.
    const std::vector<Menu> screens = Content::Menus::MenuTemplates::Menus();
    EXPECT_NO_THROW(InterstitialValues::LoadAsset(screens));

    // The first popup sets every option to something other than its default (5 against 7, 0.5
    // against 1, true against false), so a field that was ignored would show. The second gives
    // only its name and so reveals the defaults.
    const InterstitialValues read = InterstitialValues::Read(
        R"({"popups": [{"popup": "ExitPopup", "gamesForFirstTime": 3, "gamesBetweenOccurrences": 5,
                        "chance": 0.5, "oncePerSession": true}, {"popup": "SaveMePopup"}],
            "dontOverridePopups": ["InformationPopup"]})",
        "scene/interstitials.json", screens);
    // Stops the test on a wrong count, before the entries are indexed.
    ASSERT_EQ(read.popups.size(), 2u);
    EXPECT_EQ(read.popups[0].popup, Menu::ExitPopup);
    EXPECT_EQ(read.popups[0].gamesForFirstTime, 3);
    EXPECT_EQ(read.popups[0].gamesBetweenOccurrences, 5);
    EXPECT_FLOAT_EQ(read.popups[0].chance, 0.5f);
    EXPECT_TRUE(read.popups[0].oncePerSession);
    EXPECT_EQ(read.popups[1].gamesBetweenOccurrences, 7);  // the defaults
    EXPECT_FLOAT_EQ(read.popups[1].chance, 1);
    EXPECT_FALSE(read.popups[1].oncePerSession);
    EXPECT_EQ(read.dontOverridePopups, (std::vector<Menu>{Menu::InformationPopup}));

    struct Case {
        const char* text;
        const char* named;
    };
    // "HomeMenu" is a known name without a screen, unlike "NoSuchPopup", which is no menu at all.
    // A chance of 1.5 lies above the accepted 1, and "often" is an unknown field. The last case
    // has a valid empty popups list, so only dontOverridePopups can be at fault.
    const Case cases[] = {
        {R"({"popups": [{"popup": "NoSuchPopup"}]})", "popups[0].popup"},
        {R"({"popups": [{"popup": "HomeMenu"}]})", "has no screen"},
        {R"({"popups": [{"popup": "ExitPopup", "chance": 1.5}]})", "popups[0].chance"},
        {R"({"popups": [{"popup": "ExitPopup", "gamesBetweenOccurrences": -1}]})",
         "popups[0].gamesBetweenOccurrences"},
        {R"({"popups": [{"popup": "ExitPopup", "often": true}]})", "often"},
        {R"({"popups": [], "dontOverridePopups": ["Nope"]})", "dontOverridePopups"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            InterstitialValues::Read(c.text, "scene/interstitials.json", screens);
            // Reached only when Read returns normally; the loop then goes on to the next case.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::FormatException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("scene/interstitials.json"), std::string::npos) << message;
            // Matching a part of the message leaves its wording free, as long as the file and the
            // faulty entry are named.
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
}
