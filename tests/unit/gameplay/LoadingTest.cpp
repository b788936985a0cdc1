/*
 * Runs the Loading component against a small main scene and checks its tip, its picture, its
 * reaction to errors and the back key, and the handover to the main scene. A test registers the
 * atlas frames first, then calls MakeLoading, which wires the component up and activates it, and
 * then advances with Frames. The load moves on a step at a time, so the length of the main scene's
 * load, set through mainSteps, decides how many frames the picture has to follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameImplTestSupport.h"
#include "gameplay/Loading.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Exceptions.h"
#include "platform/input/Input.h"
#include "platform/render/Picture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/Runtime.h"
#include "reporting/ErrorReporter.h"
#include "state/GameState.h"

using Zelkor::GameState;
using Zelkor::Gameplay::Loading;

namespace {

const std::vector<std::string> kThreeTips = {"first", "second", "third"};

// The loading scene: the loading frames in the atlas "Loading", an image and a text box,
// and a main scene "Main" that takes `mainSteps` load steps after its content.
class LoadingTest : public RunTesting::RunWorld {
protected:
    LoadingTest() {
        // The function runs when the scene is loaded, so a test may still change mainSteps after
        // construction. The content counts as one step too: 5 extra steps make 6, each worth 1/6
        // of the progress.
        runtime.RegisterScene("Main", [this](Platform::Scene& scene) {
            Platform::GameObject::Create("MainRoot");
            for (int i = 0; i < mainSteps; ++i) scene.AddLoadStep([] {});
        });
    }

    // Call it before MakeLoading, because creation throws when the atlas has no frames. Each
    // sprite is a one-pixel column of a shared picture, and its name, such as "frame2", tells the
    // tests which one is shown.
    void RegisterFrames(int count) {
        auto picture = Platform::Picture::Filled(count, 1, Platform::Color::White());
        Platform::SpriteAtlas::Sprites frames;
        for (int i = 0; i < count; ++i) {
            frames.push_back(Platform::Sprite::FromPicture(
                picture, Platform::Picture::Rect{i, 0, 1, 1}, {0.5f, 0.5f},
                Platform::Sprite::kDefaultPixelsPerUnit, "frame" + std::to_string(i)));
        }
        Platform::SpriteAtlas::Register("Loading", frames);
    }

    // The loading component with its image and text box, created (not yet started).
    Loading& MakeLoading(std::vector<std::string> tips = kThreeTips) {
        Platform::GameObject* root = Platform::GameObject::Create("Loading");
        // The references, tips and scene name must be in place before creation uses them, so the
        // tree is built inactive and activated last.
        root->SetActive(false);
        Platform::GameObject* imageObject = Platform::GameObject::Create("Picture", root);
        image = &imageObject->AddComponent<Platform::Image>();
        Platform::GameObject* textObject = Platform::GameObject::Create("Tip", root);
        text = &textObject->AddComponent<Platform::Text>();
        Loading& loading = root->AddComponent<Loading>();
        loading.loadedScene = "Main";
        loading.loadingAnimation = image;
        loading.loadingTipTextBox = text;
        loading.loadingTips = std::move(tips);
        root->SetActive(true);
        return loading;
    }

    std::string ShownFrame() const {
        return image->sprite() ? image->sprite()->name() : std::string();
    }

    int mainSteps = 6;
    Platform::Image* image = nullptr;
    Platform::Text* text = nullptr;
};

TEST_F(LoadingTest, TheFirstVisitsSeeTheTipsInOrderThenRandomOnes) {
    struct Case {
        std::uint32_t visits;
        std::string tip;
    };
    for (const Case& c :
         {Case{0, "first"}, Case{1, "first"}, Case{2, "second"}, Case{3, "third"}}) {
        SCOPED_TRACE(c.visits);
        EXPECT_EQ(Loading::ChooseTip(kThreeTips, c.visits), c.tip);
    }
    // From the fourth visit on: any tip, each of them sometimes.
    std::vector<std::string> seen;
    // Visit 4 is past the three tips, so the choice is random. If the draws are even, the chance
    // that 200 of them miss a given tip is (2/3)^200, about 1 in 10^35.
    for (int i = 0; i < 200; ++i) seen.push_back(Loading::ChooseTip(kThreeTips, 4));
    for (const std::string& tip : kThreeTips) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), tip), seen.end()) << tip;
    }
    EXPECT_EQ(Loading::ChooseTip({"only"}, 9), "only");
    EXPECT_THROW(Loading::ChooseTip({}, 1), Platform::InvalidOperationException);
}

TEST_F(LoadingTest, ABackslashNInATipIsALineBreak) {
    struct Case {
        std::string tip, shown;
    };
    // The raw strings hold a backslash and an n as two characters, and that pair alone is
    // replaced. A doubled backslash is no escape: the second one joins the n and the first stays.
    // A single backslash at the end has nothing after it to pair with and is kept.
    for (const Case& c :
         {Case{R"(Jump\nand shoot)", "Jump\nand shoot"}, Case{R"(\n\n)", "\n\n"},
          Case{R"(ends with \)", R"(ends with \)"}, Case{R"(a \t stays)", R"(a \t stays)"},
          Case{"plain", "plain"}, Case{R"(\\n)", "\\\n"}}) {
        SCOPED_TRACE(c.tip);
        EXPECT_EQ(Loading::FormatTip(c.tip), c.shown);
    }
}

TEST_F(LoadingTest, StartShowsTheFirstFrameAndTheVisitsTipOnTwoLines) {
    RegisterFrames(4);
    state->Visits = 2;
    MakeLoading({"one", R"(two\nlines)", "three"});
    Frames(1);
    EXPECT_EQ(text->text(), "two\nlines");
    EXPECT_EQ(ShownFrame(), "frame0");
}

TEST_F(LoadingTest, ThePictureRunsOneFrameAFrameBehindAFastLoad) {
    RegisterFrames(8);
    mainSteps = 5;  // progress 1/6 a step: the targets run ahead to 1, 2, 4, 5
    Loading& loading = MakeLoading();
    Platform::GameObject* loadingObject = &loading.gameObject();
    // With 8 frames the progress asks for 8/6, 16/6, 24/6 and 32/6, cut down to 1, 2, 4 and 5. The
    // picture moves one frame at a time and so shows 1, 2, 3 and 4.
    std::vector<int> shown;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        // Checked before loading and image are read, since both go away with the loading scene.
        if (!runtime.IsAlive(loadingObject)) break;
        shown.push_back(loading.currentFrame);
        EXPECT_EQ(ShownFrame(), "frame" + std::to_string(loading.currentFrame));
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(LoadingTest, ThePictureNeverRunsAheadOfASlowLoadAndTheMainSceneReplacesIt) {
    RegisterFrames(4);
    mainSteps = 6;
    Loading& loading = MakeLoading();
    Platform::GameObject* loadingObject = &loading.gameObject();
    std::vector<int> shown;
    std::vector<int> allowed;
    float progressSeen = 0;  // what the next frame's step reads
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        if (!runtime.IsAlive(loadingObject)) break;
        shown.push_back(loading.currentFrame);
        // Uses the progress left by the frame before, because that is what this frame's step had
        // to go by. At 1/7 a step and 4 frames the limits are 0, 0, 1, 1, 2, 2.
        allowed.push_back(static_cast<int>(progressSeen * 4));
        progressSeen = loading.loadingProgress->progress;
    }
    ASSERT_EQ(shown.size(), 6u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(shown[i], std::max(allowed[i], 0));
        if (i > 0) {
            EXPECT_LE(shown[i] - shown[i - 1], 1);
        }
    }
    EXPECT_GE(shown.back(), 2);
    EXPECT_FALSE(runtime.IsAlive(loadingObject));
    EXPECT_NE(Platform::GameObject::Find("MainRoot"), nullptr);
}

TEST_F(LoadingTest, AnErrorWhileLoadingReplacesTheTip) {
    RegisterFrames(2);
    Loading& loading = MakeLoading();
    Frames(1);
    Zelkor::Reporting::ErrorReporter::OnError.Raise("ERROR: broken\ntrace");
    EXPECT_EQ(text->text(), "ERROR: broken\ntrace");

    // Once inactive, the component must no longer react to the static event, so the earlier text
    // stays.
    loading.gameObject().SetActive(false);
    Zelkor::Reporting::ErrorReporter::OnError.Raise("ERROR: later");
    EXPECT_EQ(text->text(), "ERROR: broken\ntrace");
}

TEST_F(LoadingTest, TheBackKeyQuits) {
    RegisterFrames(2);
    MakeLoading();
    Frames(1);
    EXPECT_FALSE(runtime.quitRequested());
    runtime.input().Queue(Platform::Key::Escape);
    Frames(1);
    EXPECT_TRUE(runtime.quitRequested());
}

TEST_F(LoadingTest, CreationLoadsAMissingStateAndAsksForAWakefulLandscapeScreen) {
    RegisterFrames(2);
    GameState::instance.reset();
    // The wishes are static, so they are cleared first; values left by an earlier creation could
    // otherwise satisfy the checks.
    Loading::screenWishes = {};
    MakeLoading();
    ASSERT_TRUE(GameState::instance);
    EXPECT_EQ(GameState::instance->Visits, 1u);
    const Loading::ScreenWishes& wishes = Loading::screenWishes;
    EXPECT_TRUE(wishes.neverSleep);
    EXPECT_TRUE(wishes.autorotateToLandscapeLeft);
    EXPECT_TRUE(wishes.autorotateToLandscapeRight);
    EXPECT_FALSE(wishes.autorotateToPortrait);
    EXPECT_FALSE(wishes.autorotateToPortraitUpsideDown);
    EXPECT_TRUE(wishes.autoRotation);
}

TEST_F(LoadingTest, AnEmptyAtlasOrAnUnknownSceneIsReportedByName) {
    // The steps are called directly on a component whose object never became active.
    Platform::GameObject* object = Platform::GameObject::Create("Bare");
    object->SetActive(false);
    Loading& bare = object->AddComponent<Loading>();
    bare.loadingAtlas = "Nowhere";
    try {
        // Called directly, the step throws straight into this test, where the message can be
        // checked for the name.
        bare.Awake();
        FAIL() << "an empty atlas was accepted";
    } catch (const Platform::InvalidOperationException& failure) {
        EXPECT_NE(std::string(failure.what()).find("Nowhere"), std::string::npos);
    }
    bare.loadedScene = "Elsewhere";
    try {
        bare.Start();
        FAIL() << "an unknown scene was accepted";
    } catch (const Platform::KeyNotFoundException& failure) {
        EXPECT_NE(std::string(failure.what()).find("Elsewhere"), std::string::npos);
    }
}

}  // namespace
