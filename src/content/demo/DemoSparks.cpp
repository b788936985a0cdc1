/*
 * Turns each frame's pointer presses into sparks: a press that the UI does not cover is mapped to
 * a world point, and the spark template is instantiated there and handed this component's
 * lifetime.
 */
#include "content/demo/DemoSparks.h"

#include "content/demo/DemoScene.h"
#include "content/demo/DemoSpark.h"
#include "platform/canvas/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Template.h"

namespace Content {

using namespace Platform;

void DemoSparks::Update() {
    Camera* camera = Camera::main();
    EventSystem* ui = Runtime::Current().FindService<EventSystem>();
    for (const PointerEvent& event : Input::Current().pointerEvents()) {
        if (event.phase != PointerPhase::Down) continue;
        if (ui != nullptr && ui->IsPointerOverGameObject(event.pointerId)) continue;
        // Without a main camera the raw pointer position serves as the world point.
        Vector3 at = camera ? camera->ScreenToWorldPoint({event.position.x, event.position.y, 10})
                            : Vector3{event.position.x, event.position.y, 0};
        GameObject* spark = Template::Instantiate(DemoScene::kSparkTemplate, nullptr, true);
        spark->transform().SetPosition({at.x, at.y, 0});
        // The template must carry a DemoSpark; whatever lifetime it came with is replaced.
        spark->GetComponent<DemoSpark>()->life = life;
        ++sparksMade;
    }
}

}  // namespace Content
