/*
 * Update moves the object along x by the current direction, while a coroutine started once flips
 * that direction after every wait, so the object swings beside its starting point.
 */
#include "content/demo/DemoMover.h"

#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Content {

using namespace Platform;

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

}  // namespace Content
