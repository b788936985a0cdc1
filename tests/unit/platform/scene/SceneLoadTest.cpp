#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/Runtime.h"

using namespace Platform;
using Journal = std::vector<std::string>;

namespace {

void RegisterScenes(Runtime& runtime, Journal& journal) {
    // The builder captures the journal by reference and runs only when its scene is loaded, so the
    // journal must live that long.
    runtime.RegisterScene("Loading", [&journal](Scene&) {
        GameObject::Create("loader")->AddComponent<Recorder>(journal, "loader");
        GameObject::Create("keeper")->AddComponent<Recorder>(journal, "keeper");
    });
    runtime.RegisterScene("Main", [&journal](Scene& scene) {
        for (int i = 0; i < 3; ++i) {
            // The index is captured by value because the step runs after the loop has moved on. A
            // reference to i would be dangling by then.
            scene.AddLoadStep([&journal, i] {
                GameObject::Create("part" + std::to_string(i))
                    ->AddComponent<Recorder>(journal, "part" + std::to_string(i));
            });
        }
    });
}

}  // namespace

TEST(SceneLoad, BackgroundLoadReportsProgressAndKeepsSurvivors) {
    Journal journal;  // outlives the runtime, whose teardown still reports
    Runtime runtime;
    RegisterScenes(runtime, journal);
    runtime.LoadScene("Loading");
    EXPECT_EQ(runtime.activeScene().name(), "Loading");
    runtime.DontDestroyOnLoad(GameObject::Find("keeper"));
    runtime.Frame(0.0);
    journal.clear();

    auto load = runtime.LoadSceneAsync("Main");
    std::vector<float> progress;
    while (!load->isDone) {
        runtime.Frame(0.0);  // no physics steps, to keep the journal short
        progress.push_back(load->progress);
        ASSERT_LT(progress.size(), 20u);
    }
    ASSERT_GE(progress.size(), 3u);  // several frames
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);

    EXPECT_EQ(runtime.activeScene().name(), "Main");
    EXPECT_EQ(GameObject::Find("loader"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_NE(GameObject::Find("part2"), nullptr);
    // Built parts wait (inactive) until the swap; the old scene goes first. The new
    // scene's components start in the frame that completes the load, so its first frame
    // only updates them.
    Journal expected;
    for (int f = 0; f < static_cast<int>(progress.size()) - 1; ++f) {
        expected.push_back("loader.Update");
        expected.push_back("keeper.Update");
    }
    expected.insert(
        expected.end(),
        {"loader.Update", "keeper.Update", "loader.OnDisable", "loader.OnDestroy", "part0.Awake",
         "part0.OnEnable", "part1.Awake", "part1.OnEnable", "part2.Awake", "part2.OnEnable",
         "part0.Start", "part1.Start", "part2.Start"});
    EXPECT_EQ(journal, expected);

    journal.clear();
    runtime.Frame(0.0);
    EXPECT_EQ(journal,
              (Journal{"keeper.Update", "part0.Update", "part1.Update", "part2.Update"}));
}

TEST(SceneLoad, UnknownSceneAndDoubleLoadAreRefused) {
    Journal journal;  // outlives the runtime, whose teardown still reports
    Runtime runtime;
    RegisterScenes(runtime, journal);
    // The refused request leaves nothing pending, since a load of "Main" can start right after it.
    EXPECT_THROW(runtime.LoadSceneAsync("Nowhere"), KeyNotFoundException);
    runtime.LoadSceneAsync("Main");
    // No frame has run since the first request, so that load is still unfinished when the second
    // is asked for.
    EXPECT_THROW(runtime.LoadSceneAsync("Loading"), InvalidOperationException);
}
