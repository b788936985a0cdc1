/*
 * Turns pointer events and action keys into one stream of touch events. Pointer events go through
 * Forward, which drops them while Accepts says no. Keys are polled in Update, and FollowKeys keeps
 * a KeyTouch per action so that a press and its release carry the same pointer id and position.
 * Accepts is evaluated afresh for each event, so a change of time scale or canvas group takes
 * effect at once.
 */
#include "gameplay/ui/GameInputCapture.h"

#include "gameplay/Game.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "utils/ScreenConfig.h"

namespace Zelkor::Gameplay::UI {

void GameInputCapture::Awake() {
    Platform::GameObject* parent = gameObject().parent();
    canvasGroup = parent != nullptr ? parent->GetComponent<Platform::CanvasGroup>() : nullptr;
}

void GameInputCapture::Update() {
    Platform::Input& input = Platform::Input::Current();
    if (Accepts()) input.ClaimKeys();
    const Platform::Vector2 center = Zelkor::ScreenConfig::SCREEN_CENTER();
    // Half and one and a half times the center are a quarter and three quarters of the width: a
    // center x of 960 gives 480 and 1440.
    FollowKeys(jumpKeys_, Platform::Action::Jump, center.x * 0.5f);
    FollowKeys(fireKeys_, Platform::Action::Fire, center.x * 1.5f);
}

void GameInputCapture::FollowKeys(KeyTouch& touch, Platform::Action action, float x) {
    const Platform::Input& input = Platform::Input::Current();
    const bool held = input.GetAction(action);
    if (touch.down && !held) {
        // Let go even when the run stopped taking touches, so nothing stays held.
        touch.down = false;
        touch.data.pressed = false;
        if (!OnTouchUp.Empty()) OnTouchUp.Raise(touch.data);
    } else if (!touch.down && input.GetActionDown(action) && Accepts()) {
        const Platform::Vector2 at{x, Zelkor::ScreenConfig::SCREEN_CENTER().y};
        touch.data = Platform::PointerEventData();
        touch.data.pointerId = action == Platform::Action::Jump ? kJumpKeyPointer
                                                                : kFireKeyPointer;
        touch.data.position = at;
        touch.data.pressPosition = at;
        touch.data.pressed = true;
        touch.down = true;
        OnTouchDown.Raise(touch.data);
    }
}

bool GameInputCapture::Accepts() const {
    // Written as a negated comparison, so a time scale that is not a number is refused too.
    if (!(Platform::Time::timeScale() > 0)) return false;
    if (Game::instance == nullptr || !Game::instance->hasStarted()) return false;
    return canvasGroup == nullptr || canvasGroup->interactable();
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
    if (event.Empty() || !Accepts()) return;
    event.Raise(eventData);
}

}  // namespace Zelkor::Gameplay::UI
