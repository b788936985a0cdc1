/*
 * Three pointer callbacks funnel into one gate, Forward, which raises the matching static event
 * shared by all instances. The gate is checked afresh for every pointer event, so a drag begun
 * before a pause stops being passed on while time stands still.
 */
#include "gameplay/ui/GameInputCapture.h"

#include "gameplay/Game.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace Zelkor::Gameplay::UI {

void GameInputCapture::Awake() {
    Platform::GameObject* parent = gameObject().parent();
    canvasGroup = parent != nullptr ? parent->GetComponent<Platform::CanvasGroup>() : nullptr;
}

void GameInputCapture::OnPointerDown(Platform::PointerEventData& eventData) {
    Forward(OnTouchDown, eventData);
}

void GameInputCapture::OnPointerUp(Platform::PointerEventData& eventData) {
    Forward(OnTouchUp, eventData);
}

void GameInputCapture::OnDrag(Platform::PointerEventData& eventData) {
    Forward(OnTouchDrag, eventData);
}

void GameInputCapture::Forward(const Platform::Event<Platform::PointerEventData&>& event,
                               Platform::PointerEventData& eventData) const {
    if (event.Empty()) return;
    if (!(Platform::Time::timeScale() > 0)) return;
    // An event refused by one of these checks is dropped, not kept for later.
    if (Game::instance == nullptr || !Game::instance->hasStarted()) return;
    if (canvasGroup != nullptr && !canvasGroup->interactable()) return;
    event.Raise(eventData);
}

}  // namespace Zelkor::Gameplay::UI
