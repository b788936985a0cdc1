/*
 * Checks how a UrlImage decides whether to show, and what it does with the picture handed to
 * GotImage. The tests call GotImage themselves in place of a finished download, then read the
 * Image's sprite, the rect's size or the log. ZelkorMenu::DrawIfNeeded turns the answer of
 * ShouldDraw into the object's active state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Log.h"
#include "platform/render/Picture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "ui/UrlImage.h"
#include "ui/ZelkorMenu.h"

using Platform::GameObject;
using Platform::Picture;
using Platform::RectTransform;
using Zelkor::UI::UrlImage;

namespace UrlImageTests {

// A 200 x 100 image with a UrlImage, set up before it is created.
UrlImage& Make(bool fitAspect = false, bool showOnlyWhenLoaded = true) {
    GameObject* o = GameObject::Create("banner");
    RectTransform::Of(*o).SetSizeDelta({200, 100});
    o->AddComponent<Platform::Image>();
    // The object is inactive while the fields are set, so activating it at the end starts the
    // component with its final url and flags.
    o->SetActive(false);
    auto& u = o->AddComponent<UrlImage>();
    u.fitAspect = fitAspect;
    u.showOnlyWhenLoaded = showOnlyWhenLoaded;
    u.url = "https://example.org/banner.png";
    o->SetActive(true);
    return u;
}

TEST(UrlImage, StaysHiddenUntilItsPictureArrives) {
    Platform::Runtime runtime;
    UrlImage& u = Make();
    EXPECT_TRUE(u.isEnabled);
    EXPECT_FALSE(u.isLoaded);
    EXPECT_FALSE(u.ShouldDraw());
    GameObject& o = u.gameObject();
    // A refusal also deactivates the object, which is why the second call below has to bring it
    // back.
    EXPECT_FALSE(Zelkor::UI::ZelkorMenu::DrawIfNeeded(o));
    EXPECT_FALSE(o.activeSelf());

    auto picture = Picture::Filled(4, 2, Platform::Color::White());
    u.GotImage(picture);
    EXPECT_TRUE(u.isLoaded);
    ASSERT_NE(u.image->sprite(), nullptr);
    EXPECT_EQ(u.image->sprite()->picture(), picture.get());
    EXPECT_TRUE(Zelkor::UI::ZelkorMenu::DrawIfNeeded(o));
    EXPECT_TRUE(o.activeSelf());

    u.isEnabled = false;  // the base's test comes first
    EXPECT_FALSE(u.ShouldDraw());
}

TEST(UrlImage, ShownBeforeLoadingWhenAllowed) {
    Platform::Runtime runtime;
    UrlImage& u = Make(false, false);
    EXPECT_TRUE(u.ShouldDraw());
    u.isEnabled = false;
    EXPECT_FALSE(u.ShouldDraw());
}

TEST(UrlImage, FittingShrinksOneSideToThePicturesAspect) {
    Platform::Runtime runtime;
    struct Case {
        bool fit;
        int width, height;
        float rectWidth, rectHeight;
    };
    // The rect starts at 200 x 100. A 400 x 100 picture has aspect 4, so the height becomes 200 /
    // 4 = 50; a 100 x 100 one has aspect 1, so the width becomes 100. Only the aspect counts: 50 x
    // 25 leaves the rect as it was.
    const Case cases[] = {
        {true, 100, 100, 100, 100},  // narrower than 2:1: the width shrinks
        {true, 400, 100, 200, 50},   // wider: the height shrinks
        {true, 50, 25, 200, 100},    // the same aspect
        {false, 100, 100, 200, 100},
    };
    for (const Case& c : cases) {
        // Fitting changes the rect, so each case needs a fresh banner.
        UrlImage& u = Make(c.fit);
        u.GotImage(Picture::Filled(c.width, c.height, Platform::Color::White()));
        const Platform::Rect r = RectTransform::Of(u.gameObject()).rect();
        EXPECT_FLOAT_EQ(r.width, c.rectWidth) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(r.height, c.rectHeight) << c.width << "x" << c.height;
    }
}

TEST(UrlImage, NoPictureChangesNothing) {
    Platform::Runtime runtime;
    std::vector<std::string> warnings;
    auto token = Platform::Log::Subscribe([&](const Platform::LogMessage& m) {
        if (m.kind == Platform::LogKind::Warning) warnings.push_back(m.text);
    });
    UrlImage& u = Make(true);
    u.GotImage(nullptr);
    // The subscriber writes to the local `warnings`, so it is removed before that goes out of
    // scope.
    Platform::Log::Unsubscribe(token);
    EXPECT_FALSE(u.isLoaded);
    EXPECT_EQ(u.image->sprite(), nullptr);
    EXPECT_EQ(warnings, std::vector<std::string>{"The picture \"banner\" got no picture"});
}

}  // namespace UrlImageTests
