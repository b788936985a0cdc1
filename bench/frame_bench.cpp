// Cost of the runtime's frame: empty, and with many active components that each do a
// little per-frame and per-physics-step work.
#include <benchmark/benchmark.h>

#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"

namespace {

using namespace Platform;

// Update reads the local rotation and writes it back one degree-step higher, so each active
// spinner costs a transform change per frame, not just an empty call.
class Spinner : public Component {
public:
    void Update() override { transform().SetLocalRotation(transform().localRotation() + 1.0f); }
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

void EmptyFrame(benchmark::State& state) {
    Runtime runtime;
    for (auto _ : state) runtime.Frame(1.0 / 60.0);
}
BENCHMARK(EmptyFrame);

void FrameWithActiveComponents(benchmark::State& state) {
    Runtime runtime;
    GameObject* root = GameObject::Create("root");
    for (int i = 0; i < state.range(0); ++i) {
        GameObject::Create("spinner", root)->AddComponent<Spinner>();
    }
    runtime.Frame(1.0 / 60.0);  // everyone started
    for (auto _ : state) runtime.Frame(1.0 / 60.0);
    state.counters["components"] = static_cast<double>(state.range(0));
}
BENCHMARK(FrameWithActiveComponents)->Arg(1000);

void FrameWithInactiveComponents(benchmark::State& state) {
    Runtime runtime;
    GameObject* root = GameObject::Create("root");
    for (int i = 0; i < state.range(0); ++i) {
        GameObject::Create("spinner", root)->AddComponent<Spinner>();
    }
    // Switching off the parent alone takes the spinners out of the active hierarchy. It happens
    // before the first frame, so unlike the active case there is no warm-up frame.
    root->SetActive(false);
    for (auto _ : state) runtime.Frame(1.0 / 60.0);
}
BENCHMARK(FrameWithInactiveComponents)->Arg(1000);

class Waiter : public Component {
public:
    void Start() override { StartCoroutine(Loop()); }
    Routine Loop() {
        // The wait is 0.5 s and a frame advances 1/60 s, so a routine sleeps through about 30
        // frames between resumes. The loop has no exit; the routine lasts as long as its
        // component.
        for (;;) co_await WaitForSeconds{0.5};
    }
};

void FrameWithRoutines(benchmark::State& state) {
    Runtime runtime;
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("w")->AddComponent<Waiter>();
    // Runs Start on the waiters outside the timed loop, so the measurement begins with the
    // routines already waiting.
    runtime.Frame(1.0 / 60.0);
    for (auto _ : state) runtime.Frame(1.0 / 60.0);
}
BENCHMARK(FrameWithRoutines)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
