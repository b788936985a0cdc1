/*
 * Runs a small scene that tries out coroutines, input, pausing and templates. Register has to run
 * before the scene is used, since it provides both the scene and the spark template that
 * DemoSparks instantiates by name for each pointer press.
 */
#include "content/DemoScene.h"

#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace Content {

using namespace Platform;

void DemoScene::Register(Runtime& runtime) {
    runtime.RegisterTemplate(kSparkTemplate,
                             [](GameObject& root) { root.AddComponent<DemoSpark>(); });
    runtime.RegisterScene(kName, [](Scene&) {
        GameObject* world = GameObject::Create("World");
        GameObject::Create("Mover", world)->AddComponent<DemoMover>();
        GameObject* controls = GameObject::Create("Controls");
        controls->AddComponent<DemoPauseKey>();
        controls->AddComponent<DemoSparks>();
    });
}

void DemoMover::Start() {
    StartCoroutine(TurnAround());
}

void DemoMover::Update() {
    transform().Translate({direction_ * speed * static_cast<float>(Time::deltaTime()), 0, 0});
}

Routine DemoMover::TurnAround() {
    for (;;) {
        co_await WaitForSeconds{turnAfter};
        direction_ = -direction_;
        ++turns;
    }
}

void DemoPauseKey::Update() {
    // Any running speed goes to 0, and the next press sets 1, whatever the scale was before.
    if (Input::Current().GetKeyDown(Key::Escape)) Time::SetTimeScale(Time::timeScale() > 0 ? 0 : 1);
}

void DemoSparks::Update() {
    for (const PointerEvent& event : Input::Current().pointerEvents()) {
        if (event.phase != PointerPhase::Down) continue;
        GameObject* spark = Template::Instantiate(DemoScene::kSparkTemplate, &gameObject(), true);
        spark->transform().SetLocalPosition({event.position.x, event.position.y, 0});
        // FadeOut reads this for its wait, so it has to be set before the spark's Start.
        spark->GetComponent<DemoSpark>()->life = life;
        ++sparksMade;
    }
}

void DemoSpark::Start() {
    StartCoroutine(FadeOut());
}

Routine DemoSpark::FadeOut() {
    // Counts real seconds, so sparks still vanish while the time scale is 0.
    co_await WaitForRealSeconds{life};
    GameObject::Destroy(&gameObject());
}

}  // namespace Content
