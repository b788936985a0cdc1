/*
 * Checks that a click on a button raises the record's ShopEngagement to the level held by the
 * setter beside it, and leaves a higher level alone. The record is the shared GameState::instance,
 * so the fixture drops it when a case ends. Two further tests cover a click with no record and a
 * setter with no button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"
#include "state/GameState.h"
#include "state/ui/ShopEngagementSetter.h"

using Zelkor::GameState;
using Zelkor::State::UI::ShopEngagementSetter;
using Level = GameState::ShopEngagementType;

namespace {

// Members are initialised in the order declared, and that order matters: the runtime comes before
// the object, and the button before the setter, which reports a failure without one.
struct Fixture {
    Platform::Runtime runtime;
    Platform::GameObject* object = Platform::GameObject::Create("ShopButton");
    Platform::Button& button = object->AddComponent<Platform::Button>();
    ShopEngagementSetter& setter = object->AddComponent<ShopEngagementSetter>();
    ~Fixture() { GameState::instance.reset(); }
};

}  // namespace

TEST(ShopEngagementSetter, AClickRaisesTheEngagementButNeverLowersIt) {
    struct Case {
        Level setter;
        Level before;
        Level after;
    };
    // Both directions are covered: Buyer replaces Visitor and Stranger, while RealBuyer stays
    // under a Buyer setter and Buyer stays under a Sharer setter.
    const std::vector<Case> cases = {
        {Level::Buyer, Level::Visitor, Level::Buyer},
        {Level::Buyer, Level::RealBuyer, Level::RealBuyer},
        {Level::Buyer, Level::Buyer, Level::Buyer},
        {Level::Buyer, Level::Stranger, Level::Buyer},
        {Level::RealBuyer, Level::Buyer, Level::RealBuyer},
        {Level::Sharer, Level::Buyer, Level::Buyer},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.setter.engagementLevel = c.setter;
        // Create also installs the new record as GameState::instance, which the next line reads.
        GameState::Create()->ShopEngagement = c.before;
        EXPECT_EQ(GameState::instance->ShopEngagement, c.before);  // nothing before a click
        f.button.Click();
        EXPECT_EQ(GameState::instance->ShopEngagement, c.after)
            << static_cast<int>(c.setter) << " on " << static_cast<int>(c.before);
    }
}

TEST(ShopEngagementSetter, WithoutARecordAClickDoesNothing) {
    Fixture f;
    f.setter.engagementLevel = Level::RealBuyer;
    GameState::instance.reset();
    EXPECT_NO_THROW(f.button.Click());
    EXPECT_EQ(GameState::instance, nullptr);
}

TEST(ShopEngagementSetter, WithoutAButtonTheFailureIsLogged) {
    Platform::Runtime runtime;
    std::vector<Platform::LogMessage> messages;
    auto token =
        Platform::Log::Subscribe([&](const Platform::LogMessage& m) { messages.push_back(m); });
    const bool echo = Platform::Log::Echo();
    // Silences the log's echo while the expected failure is raised, then restores the earlier
    // setting for later tests.
    Platform::Log::SetEcho(false);
    Platform::GameObject::Create("plain")->AddComponent<ShopEngagementSetter>();
    Platform::Log::SetEcho(echo);
    Platform::Log::Unsubscribe(token);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Platform::LogKind::UncaughtFailure);
    EXPECT_NE(messages[0].text.find("needs a button"), std::string::npos);
}
