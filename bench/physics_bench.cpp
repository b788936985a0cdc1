// Physics through the platform layer (scene objects, components, transform sync,
// buffered callbacks) against the same bodies stepped in a bare Box2D world.
//
// Each measured run builds a fresh scene of 200 dynamic bodies (boxes and circles in a
// 20 x 10 grid over a ground box; the bottom row starts resting on it, the rest fall and
// pile up) and runs 120 frames of 1/60 s, one physics step each. Setup and teardown are
// not timed. "per_frame" is the time of one frame (platform) or one step (bare); the
// comparison benchmark reports their ratio.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/physics/Box2DReferenceScene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Runtime.h"

using namespace Platform;

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int kFrames = 120;
constexpr Vector2 kGroundCenter{0, 0};
constexpr Vector2 kGroundSize{40, 1};

std::vector<Box2DReferenceScene::Shape> Layout() {
    std::vector<Box2DReferenceScene::Shape> shapes;
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 20; ++col) {
            bool circle = (row + col) % 2 == 1;
            float size = circle ? 0.25f : 0.5f;
            // Row 0 rests on the ground's top face (y = 0.5); the others start in the air.
            shapes.push_back({{-9.5f + col * 1.0f, 0.75f + row * 0.8f}, circle, size});
        }
    }
    return shapes;
}

// The same scene as scene objects with Rigidbody2D and collider components.
class PlatformScene {
public:
    explicit PlatformScene(const std::vector<Box2DReferenceScene::Shape>& shapes) {
        runtime_.clock().SetFixedDeltaTime(kStep);
        GameObject* ground = GameObject::Create("ground");
        ground->transform().SetPosition(kGroundCenter);
        ground->AddComponent<BoxCollider2D>().SetSize(kGroundSize);
        for (const auto& s : shapes) {
            GameObject* o = GameObject::Create(s.circle ? "ball" : "crate");
            o->transform().SetPosition(s.position);
            auto& body = o->AddComponent<Rigidbody2D>();
            if (s.circle) {
                o->AddComponent<CircleCollider2D>().SetRadius(s.size);
                body.SetMass(3.14159265f * s.size * s.size);  // density 1, as in the bare scene
            } else {
                o->AddComponent<BoxCollider2D>().SetSize({s.size, s.size});
                body.SetMass(s.size * s.size);
            }
            bodies_.push_back(&body);
        }
    }

    void Frame() { runtime_.Frame(kStep); }
    Runtime& runtime() { return runtime_; }
    float meanHeight() const {
        float sum = 0;
        for (const Rigidbody2D* b : bodies_) sum += b->position().y;
        return sum / static_cast<float>(bodies_.size());
    }

private:
    Runtime runtime_;
    std::vector<Rigidbody2D*> bodies_;
};

template <class Scene>
double TimeRun(Scene& scene, void (*frame)(Scene&)) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) frame(scene);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PlatformFrame(PlatformScene& s) {
    s.Frame();
}
void BareStep(Box2DReferenceScene& s) {
    s.Step(static_cast<float>(kStep));
}

void SetPerFrame(benchmark::State& state) {
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PlatformPhysicsFrames(benchmark::State& state) {
    const auto shapes = Layout();
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<PlatformScene>(shapes);
        state.ResumeTiming();
        for (int i = 0; i < kFrames; ++i) scene->Frame();
        state.PauseTiming();
        benchmark::DoNotOptimize(scene->meanHeight());
        scene.reset();
        state.ResumeTiming();
    }
    SetPerFrame(state);
}
BENCHMARK(BM_PlatformPhysicsFrames)->Unit(benchmark::kMillisecond);

void BM_BareBox2DSteps(benchmark::State& state) {
    const auto shapes = Layout();
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Box2DReferenceScene>(kGroundCenter, kGroundSize, shapes);
        state.ResumeTiming();
        for (int i = 0; i < kFrames; ++i) scene->Step(static_cast<float>(kStep));
        state.PauseTiming();
        benchmark::DoNotOptimize(scene->meanHeight());
        scene.reset();
        state.ResumeTiming();
    }
    SetPerFrame(state);
}
BENCHMARK(BM_BareBox2DSteps)->Unit(benchmark::kMillisecond);

// Both scenes in turn in every iteration; the reported time is the platform's, and
// "ratio" is platform time over bare time for the same runs.
void BM_PlatformOverBare(benchmark::State& state) {
    const auto shapes = Layout();
    double platform = 0, bare = 0;
    float platformHeight = 0, bareHeight = 0;
    for (auto _ : state) {
        auto p = std::make_unique<PlatformScene>(shapes);
        double tp = TimeRun(*p, PlatformFrame);
        platformHeight = p->meanHeight();
        p.reset();
        auto b = std::make_unique<Box2DReferenceScene>(kGroundCenter, kGroundSize, shapes);
        double tb = TimeRun(*b, BareStep);
        bareHeight = b->meanHeight();
        b.reset();
        platform += tp;
        bare += tb;
        state.SetIterationTime(tp);
    }
    double runs = static_cast<double>(state.iterations()) * kFrames;
    state.counters["platform_us"] = platform / runs * 1e6;
    state.counters["bare_us"] = bare / runs * 1e6;
    state.counters["ratio"] = bare > 0 ? platform / bare : 0;
    // Both scenes should have played out alike: the piles' mean heights.
    state.counters["height_platform"] = platformHeight;
    state.counters["height_bare"] = bareHeight;
}
BENCHMARK(BM_PlatformOverBare)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One overlap query (up to 4 results) among the settled bodies; with the automatic
// transform sync (the default) every query first checks all 200 bodies for teleports.
void BM_OverlapCircleQuery(benchmark::State& state) {
    PlatformScene scene(Layout());
    for (int i = 0; i < kFrames; ++i) scene.Frame();
    Physics::SetAutoSyncTransforms(state.range(0) != 0);
    std::array<Collider*, 4> results{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::OverlapCircleNonAlloc({0.0f, 1.0f}, 0.6f, results));
    }
}
BENCHMARK(BM_OverlapCircleQuery)->Arg(1)->Arg(0)->ArgName("autosync");

}  // namespace

BENCHMARK_MAIN();
