#include <gtest/gtest.h>

#include "ContentSceneSupport.h"
#include "content/LoadingArt.h"
#include "content/SceneValues.h"
#include "gameplay/GameImpl.h"
#include "gameplay/Loading.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/render/SpriteAtlas.h"

namespace ContentScenes {

using LoadingSceneTest = SceneWorld;

// The loading screen shows the tip of this visit and its frames, then the main scene
// takes over: the picture runs through every frame, at most one a frame, behind the load.
TEST_F(LoadingSceneTest, ShowsTheTipAndTheFramesThenHandsOverToTheMainScene) {
    state->Visits = 1;
    runtime.LoadScene(Content::LoadingScene::kName);
    auto* loading = runtime.FindObjectOfType<Zelkor::Gameplay::Loading>();
    ASSERT_NE(loading, nullptr);
    const Content::LoadingArt art = Content::LoadingArt::LoadAsset();
    EXPECT_EQ(loading->loadingFrames.size(), art.frames.size());
    EXPECT_EQ(Platform::SpriteAtlas::LoadAll("Loading").size(), art.frames.size());
    EXPECT_EQ(loading->loadedScene, Content::MainScene::kName);

    Frames(1);
    // The first tip, its "\n" shown as a line break.
    const std::string first = Content::SceneValues::LoadLoadingAsset().tips.front();
    ASSERT_NE(loading->loadingTipTextBox, nullptr);
    EXPECT_EQ(loading->loadingTipTextBox->text(), Zelkor::Gameplay::Loading::FormatTip(first));
    EXPECT_NE(loading->loadingTipTextBox->text().find('\n'), std::string::npos);
    ASSERT_NE(loading->loadingAnimation->sprite(), nullptr);
    EXPECT_EQ(loading->loadingAnimation->sprite()->name(), art.frames.front()->name());

    int frames = 0;
    int lastShown = 0;
    while (runtime.activeScene().name() != Content::MainScene::kName && frames < 200) {
        Frames(1);
        ++frames;
        if (runtime.activeScene().name() == Content::LoadingScene::kName) {
            EXPECT_LE(loading->currentFrame - lastShown, 1);
            lastShown = loading->currentFrame;
        }
    }
    ASSERT_EQ(runtime.activeScene().name(), Content::MainScene::kName);
    EXPECT_NE(Product::GameImpl::instance, nullptr);
    // The load took several frames: the picture had frames to advance in.
    EXPECT_GT(frames, 2);
}

}  // namespace ContentScenes
