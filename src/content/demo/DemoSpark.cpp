/*
 * Waits `life` seconds of real time, then destroys its whole object, so sparks vanish even while
 * game time is paused.
 */
#include "content/demo/DemoSpark.h"

#include "platform/scene/GameObject.h"

namespace Content {

using namespace Platform;

void DemoSpark::Start() {
    StartCoroutine(FadeOut());
}

Routine DemoSpark::FadeOut() {
    co_await WaitForRealSeconds{life};
    GameObject::Destroy(&gameObject());
}

}  // namespace Content
