/*
 * Simulates a timed slide as state alone: MoveIn and MoveOut let Begin record direction, start and
 * duration, and Update ends the move once that much real time has passed.
 */
#include "TestMovable.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "ui/UIManager.h"

namespace UITest {

using Zelkor::UI::UIManager;

void TestMovable::MoveIn() {
    calls.push_back("MoveIn");
    shouldHide = false;
    if (isOnScreen) return;
    // A repeated call keeps the running move-in, while a call during a move-out starts a
    // full-length move-in.
    if (moving_ && isMovingIn) return;
    Begin(true);
}

void TestMovable::MoveOut(bool hide) {
    calls.push_back(hide ? "MoveOut(hide)" : "MoveOut");
    shouldHide = hide;
    // The running move-out keeps its start time, but the new hide choice already applies to its
    // end.
    if (moving_ && !isMovingIn) return;
    isOnScreen = false;
    Begin(false);
}

void TestMovable::Hide(bool force) {
    calls.push_back(force ? "Hide(force)" : "Hide");
    if (force || shouldHide) gameObject().SetActive(false);
}

void TestMovable::StopMovingOut() {
    calls.push_back("StopMovingOut");
    shouldHide = false;
    // isMovingIn keeps the last direction after a move has ended, so a finished move-in also
    // returns here.
    if (isMovingIn) return;
    moving_ = false;
    isOnScreen = true;
}

void TestMovable::Begin(bool in) {
    isMovingIn = in;
    moving_ = true;
    ++movesStarted;
    startedAt_ = Platform::Time::realtimeSinceStartup();
    const UIManager* manager = UIManager::instance;
    // The duration is fixed when the move begins; later changes to the manager's times do not
    // affect it.
    duration_ = in ? (manager ? manager->MOVE_IN_TIME : UIManager::DEFAULT_MOVE_IN_TIME)
                   : (manager ? manager->MOVE_OUT_TIME : UIManager::DEFAULT_MOVE_OUT_TIME);
}

void TestMovable::Update() {
    if (!moving_) return;
    if (Platform::Time::realtimeSinceStartup() - startedAt_ < duration_) return;
    moving_ = false;
    isOnScreen = isMovingIn;
    if (!isMovingIn) {
        calls.push_back("end of move-out");
        if (shouldHide) gameObject().SetActive(false);
    }
}

}  // namespace UITest
