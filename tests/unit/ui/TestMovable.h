#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "ui/IUIMovable.h"

namespace UITest {

// A stand-in for the sliding element: it keeps the element's motion state by the same
// rules (on screen after a finished move-in, a move-out reversing a move-in and the other
// way round, a hide at the end of a move-out when told to) but does not move anything;
// moves last the menu manager's MOVE_IN_TIME / MOVE_OUT_TIME of real time. Every call is
// written to `calls`, and `movesStarted` counts the moves begun.
class TestMovable : public Platform::Component, public Zelkor::UI::IUIMovable {
public:
    void MoveIn() override;
    void MoveOut(bool hide) override;
    void Hide(bool force) override;
    bool IsMoving() const override { return moving_; }
    void StopMovingOut() override;

    void OnEnable() override { isOnScreen = false; }
    void Update() override;

    bool isOnScreen = false;
    bool shouldHide = true;
    bool isMovingIn = false;
    int movesStarted = 0;
    std::vector<std::string> calls;

private:
    void Begin(bool in);

    bool moving_ = false;
    double startedAt_ = 0;
    double duration_ = 0;
};

}  // namespace UITest
