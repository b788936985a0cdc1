// The starter-pack offer's widgets: its countdown and the way to it, which goes away when
// the countdown runs out or the pack is bought, and the pack's things shown from their
// parameters.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RunScreenWorld.h"
#include "economy/GameIAP.h"
#include "economy/ui/StarterPackButton.h"
#include "economy/ui/StarterPackItem.h"
#include "economy/ui/StarterPackTimerText.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/time/WallClock.h"
#include "ui/ZelkorMenu.h"

namespace RunScreenTests {

// The way to the offer ("Offer" with its timer "TimeText") over a player state, the wall
// clock at kNow.
class StarterPack : public RunScreenWorld {
protected:
    using GameObject = Platform::GameObject;
    // Seconds, held as a double. Whole seconds of this size are exact in a double, so the tests
    // can compare a timeout such as kNow + 2 with EXPECT_EQ.
    static constexpr double kNow = 1'800'000'000;

    // The wall clock is shared by the whole test program, so the destructor hands it back to the
    // system clock; otherwise later tests would still read the time started here.
    StarterPack() { Platform::WallClock::StartAt(kNow); }
    ~StarterPack() override { Platform::WallClock::UseSystemClock(); }

    // Builds the button (inactive until drawn) and counts its timer's timeouts.
    void Build() {
        // The offer is inactive before anything is added to it, so the timer's formats and the
        // test's counter are in place before Draw first shows it.
        offer = GameObject::Create("Offer");
        offer->SetActive(false);
        GameObject* time = GameObject::Create("TimeText", offer);
        // The timer writes its countdown into the Text on its own object, which is also where
        // TimeShown reads it back.
        time->AddComponent<Platform::Text>();
        timer = &time->AddComponent<Product::UI::StarterPackTimerText>();
        timer->_formats = {{Zelkor::UI::TimeText::TimeResolution::SecondsOnly, "{0} s"}};
        button = &offer->AddComponent<Product::UI::StarterPackButton>();
        // This counter is itself one listener on the timer. OnTimeout.Count() of 1 therefore means
        // that the button is not listening.
        timer->OnTimeout.Add([this] { ++timeouts; });
    }
    // Draws the offer as its screen does.
    void Draw() { Zelkor::UI::ZelkorMenu::DrawObject(*offer, std::nullopt); }
    std::string TimeShown() const {
        return timer->gameObject().GetComponent<Platform::Text>()->text();
    }

    GameObject* offer = nullptr;
    Product::UI::StarterPackTimerText* timer = nullptr;
    Product::UI::StarterPackButton* button = nullptr;
    int timeouts = 0;
};

}  // namespace RunScreenTests

using Product::InAppPurchase::GameIAP;
using RunScreenTests::StarterPack;

TEST_F(StarterPack, TheButtonFindsItsTimerAndLeavesWhenTheCountdownRunsOut) {
    state->StarterPackTimeout = kNow + 2;
    Build();
    Draw();
    ASSERT_TRUE(offer->activeSelf());
    // Build never sets the button's timer field, so a match here means that the button found the
    // timer on its child object by itself.
    EXPECT_EQ(button->timer, timer);
    EXPECT_EQ(timer->timeout, kNow + 2);
    EXPECT_EQ(TimeShown(), "2 s");
    EXPECT_EQ(timeouts, 0);
    // 90 frames at 60 a second are 1.5 seconds, which leaves 0.5 of the 2. The text still says "1
    // s", so a part of a second is rounded up and "0 s" is not shown early.
    Frames(90);
    EXPECT_TRUE(offer->activeSelf()) << "half a second left";
    EXPECT_EQ(TimeShown(), "1 s");
    // 130 frames in all are about 2.17 seconds, just past the timeout. The timer raises OnTimeout
    // once, and the button answers by hiding the offer.
    Frames(40);
    EXPECT_FALSE(offer->activeSelf());
    EXPECT_EQ(timeouts, 1);
    // Hidden, it no longer listens: only this test's counter is left on the timer.
    EXPECT_EQ(timer->OnTimeout.Count(), 1u);
}

TEST_F(StarterPack, TheButtonLeavesWhenThePackIsBoughtAndOnlyWhileShownListens) {
    state->StarterPackTimeout = kNow + 3600;
    Build();
    // The purchase event is static and may already have listeners, so the test compares with the
    // count taken before drawing and not with zero.
    const std::size_t before = GameIAP::OnStarterPackPurchased.Count();
    Draw();
    ASSERT_TRUE(offer->activeSelf());
    EXPECT_EQ(GameIAP::OnStarterPackPurchased.Count(), before + 1);
    // The countdown still has an hour to run, so it is the purchase event alone that hides the
    // offer. Hiding also takes the button off both events, the purchase and the timeout.
    GameIAP::OnStarterPackPurchased.Raise();
    EXPECT_FALSE(offer->activeSelf());
    EXPECT_EQ(GameIAP::OnStarterPackPurchased.Count(), before);
    EXPECT_EQ(timer->OnTimeout.Count(), 1u);
    // Shown again (its screen drawn while the offer is still open), it listens again once.
    Draw();
    ASSERT_TRUE(offer->activeSelf());
    // Drawing an offer that is already shown must not add a second listener, or one purchase would
    // be handled twice. The count stays at before + 1.
    Draw();
    EXPECT_EQ(GameIAP::OnStarterPackPurchased.Count(), before + 1);
    // Switching the object off by hand drops the listener too, so the removal depends on the
    // object going inactive and not on how that came about.
    offer->SetActive(false);
    EXPECT_EQ(GameIAP::OnStarterPackPurchased.Count(), before);
}

TEST_F(StarterPack, DrawnWithNoTimeLeftTheTimerRaisesItsTimeoutAtOnce) {
    struct Case {
        const char* what;
        double timeout;
    };
    // The four timeouts are all at or before kNow. The third is the boundary: a timeout equal to
    // the present time already counts as over, with "0 s" shown.
    for (const Case& c : {Case{"bought", -1}, Case{"ended a minute ago", kNow - 60},
                          Case{"ends now", kNow}, Case{"never set", 0}}) {
        SCOPED_TRACE(c.what);
        state->StarterPackTimeout = c.timeout;
        // Each case builds a new offer, and Build overwrites the fixture's pointers. That is why
        // the old offer is destroyed and the shared counter set back to 0 at the end of the loop.
        Build();
        Draw();
        EXPECT_EQ(timeouts, 1);
        EXPECT_EQ(TimeShown(), "0 s");
        EXPECT_FALSE(offer->activeSelf()) << "the way to an offer that is over goes away";
        // Each drawing with nothing left raises it again.
        Zelkor::UI::ZelkorMenu::DrawIfNeeded(timer->gameObject());
        EXPECT_EQ(timeouts, 2);
        Platform::GameObject::DestroyImmediate(offer);
        timeouts = 0;
    }
    // With time left a drawing raises nothing.
    state->StarterPackTimeout = kNow + 120;
    // With 120 seconds left, two drawings in a row leave the counter at 0 and the offer shown, in
    // contrast to the cases above, where every drawing raised the event.
    Build();
    Draw();
    Draw();
    EXPECT_EQ(timeouts, 0);
    EXPECT_TRUE(offer->activeSelf());
}

TEST_F(StarterPack, AnItemShowsThePictureAndTextItsParametersName) {
    using Item = Product::UI::StarterPackItem;
    // The shape is the same for every sprite; the name is what the cases compare afterwards to
    // tell which picture the item ended up with.
    auto sprite = [](const char* name) {
        Platform::Shape shape;
        shape.Add(Platform::Shape::Box({8, 8}, {16, 16}, Platform::Color::White()));
        return Platform::Sprite::FromShape(std::move(shape), name);
    };
    // The atlas holds two sprites. The name "x" is not among them and no atlas "Nowhere" is
    // registered here, which gives the two ways a lookup can fail.
    Platform::SpriteAtlas::Register("Icons", {sprite("icons/weapons/triple"), sprite("gems")});
    const auto missing = sprite("missing");
    const auto before = sprite("before");

    struct Case {
        const char* what;
        std::optional<Zelkor::UI::MenuParameters> parameters;
        const char* image;  // the sprite's name afterwards
        const char* text;
    };
    // The picture changes when both "atlas" and "image" are given: to the named sprite, or to
    // missingImage when the lookup fails. An image without an atlas leaves the picture as it was.
    // The text changes only when there is a "description", independently of the picture.
    const std::vector<Case> cases = {
        {"picture and text",
         Zelkor::UI::MenuParameters{
             {"atlas", "Icons"}, {"image", "icons/weapons/triple"}, {"description", "Triple"}},
         "icons/weapons/triple", "Triple"},
        {"a picture the atlas lacks",
         Zelkor::UI::MenuParameters{{"atlas", "Icons"}, {"image", "x"}}, "missing", "old"},
        {"an atlas that does not exist",
         Zelkor::UI::MenuParameters{{"atlas", "Nowhere"}, {"image", "gems"}}, "missing", "old"},
        {"an image without its atlas", Zelkor::UI::MenuParameters{{"image", "gems"}}, "before",
         "old"},
        {"text only", Zelkor::UI::MenuParameters{{"description", "500 gems"}}, "before",
         "500 gems"},
        {"no parameters", std::nullopt, "before", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Platform::GameObject* object = Platform::GameObject::Create("Item");
        // The image sits one level deeper than the text, inside the frame, so the item has to find
        // it by name below its direct children.
        Platform::GameObject* frame = Platform::GameObject::Create("Frame", object);
        auto& image =
            Platform::GameObject::Create(Item::IMAGE_NAME, frame)->AddComponent<Platform::Image>();
        // A known picture and text are set beforehand, so that "before" and "old" afterwards show
        // that Init left them alone.
        image.SetSprite(before);
        auto& text =
            Platform::GameObject::Create(Item::TEXT_NAME, object)->AddComponent<Platform::Text>();
        text.SetText("old");
        auto& item = object->AddComponent<Item>();
        // Set before Init, because Init is what falls back to it when the atlas or the sprite is
        // not found.
        item.missingImage = missing;
        item.Init(c.parameters);
        ASSERT_NE(image.sprite(), nullptr);
        EXPECT_EQ(image.sprite()->name(), c.image);
        EXPECT_EQ(text.text(), c.text);
    }
}
