#include "app/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "gameplay/Engine.h"
#include "gameplay/GameImpl.h"
#include "gameplay/world/Player.h"
#include "platform/canvas/NamedControls.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"

namespace App {

namespace {

// How far ahead the runner's view reaches for shooting, and for jumping at the next
// obstacle, in world units.
constexpr float kShootRange = 7.0f;
constexpr float kViewHeight = 4.0f;
// Obstacles lower than this are run over or pushed aside.
constexpr float kStepHeight = 0.1f;
// Taller ones need a climb: the press is held for the longest boost.
constexpr float kTallHeight = 0.7f;
constexpr double kShortHold = 0.12;
constexpr double kLongHold = 0.45;
constexpr double kShotInterval = 0.25;

}  // namespace

void AutoPlayer::Update() {
    const double now = Platform::Time::realtimeSinceStartup();
    if (menuPress_) {
        // A button press is a press and a release a frame later, as a tap.
        Release(kMenuPointer, *menuPress_);
        menuPress_.reset();
    }
    Product::GameImpl* game = Product::GameImpl::instance;
    if (game == nullptr) return;
    if (game->offeringSaveMe()) {
        // Caught by the sun with gems to spend: it reads the offer, then declines it.
        ReleaseAll();
        if (screenSince_ < 0) screenSince_ = now;
        if (now - screenSince_ >= kMenuDelay && PressButton("NoThanksButton") == Pressed::Yes) {
            screenSince_ = now;
        }
        return;
    }
    if (game->isRunning()) {
        if (!wasRunning_) ++runsStarted;
        wasRunning_ = true;
        screenSince_ = -1;
        PlayRun(*game, now);
    } else {
        wasRunning_ = false;
        ReleaseAll();
        BetweenRuns(*game, now);
    }
}

AutoPlayer::Sight AutoPlayer::Look(Product::GameImpl& game) const {
    Sight sight;
    if (game.player == nullptr || !game.player->gameObject().activeInHierarchy()) return sight;
    // The runner as drawn: the lowest and the front edge of its solid shapes.
    std::vector<Platform::Collider*> shapes;
    game.player->gameObject().GetComponentsInChildren(shapes);
    bool any = false;
    Platform::Vector3 lo, hi;
    for (Platform::Collider* shape : shapes) {
        if (!shape->enabled() || shape->isTrigger()) continue;
        Platform::Bounds b = shape->bounds();
        if (!any) {
            lo = b.min();
            hi = b.max();
            any = true;
        } else {
            lo = {std::min(lo.x, b.min().x), std::min(lo.y, b.min().y), 0};
            hi = {std::max(hi.x, b.max().x), std::max(hi.y, b.max().y), 0};
        }
    }
    Platform::Vector3 position = game.player->transform().position();
    if (!any) lo = hi = position;
    sight.seesPlayer = true;
    sight.front = hi.x;
    // Heights are measured from the runner's lowest point (its wheel on the ground).
    const float feet = lo.y;
    sight.player = {position.x, feet};

    std::array<Platform::Collider*, 32> seen{};
    int n = Platform::Physics::OverlapAreaNonAlloc({sight.front - 0.2f, feet - 0.3f},
                                                   {sight.front + kShootRange, feet + kViewHeight},
                                                   seen, 1 << kObstacleLayer);
    for (int i = 0; i < n; ++i) {
        Platform::Collider* obstacle = seen[static_cast<std::size_t>(i)];
        if (obstacle->isTrigger()) continue;
        Platform::Bounds b = obstacle->bounds();
        float gap = b.min().x - sight.front;
        float height = b.max().y - feet;
        if (b.max().x < sight.front - 0.1f || height < kStepHeight) continue;
        sight.targetInRange = true;
        if (!sight.nextGap || gap < *sight.nextGap) {
            sight.nextGap = gap;
            sight.nextHeight = height;
        }
    }
    return sight;
}

void AutoPlayer::PlayRun(Product::GameImpl& game, double now) {
    if (jumpHeld_ && now >= jumpReleaseAt_) {
        Release(kJumpPointer, JumpPoint());
        jumpHeld_ = false;
        nextJumpAt_ = now + 0.15;
    }
    if (shootHeld_) {
        Release(kShootPointer, ShootPoint());
        shootHeld_ = false;
    }
    Sight sight = Look(game);
    if (!sight.seesPlayer) return;
    // The runner's fall speed as seen from frame to frame: no press while in the air.
    const bool steady = std::abs(sight.player.y - static_cast<float>(lastFeetY_)) < 0.02f;
    lastFeetY_ = sight.player.y;

    // The tutorial asks for a jump and a shot before the world starts.
    const bool tutorial = game.showingTutorial;
    if (!jumpHeld_ && now >= nextJumpAt_ && steady) {
        // Jump at the next obstacle when it is close: farther for taller ones.
        float lead = sight.nextHeight > kTallHeight ? 0.5f : 0.9f;
        if ((sight.nextGap && *sight.nextGap < lead) || (tutorial && !game.tutorialJump)) {
            Press(kJumpPointer, JumpPoint());
            jumpHeld_ = true;
            jumpReleaseAt_ = now + (sight.nextHeight > kTallHeight ? kLongHold : kShortHold);
            ++jumps;
        }
    }
    if (now >= nextShotAt_ && (sight.targetInRange || (tutorial && !game.tutorialShoot))) {
        Press(kShootPointer, ShootPoint());
        shootHeld_ = true;
        nextShotAt_ = now + kShotInterval;
        ++shots;
    }
}

void AutoPlayer::BetweenRuns(Product::GameImpl& game, double now) {
    if (screenSince_ < 0) screenSince_ = now;
    if (now - screenSince_ < kMenuDelay) return;
    screenSince_ = now;
    // An ad covers the game (it paused it): it is closed once its close button shows.
    if (Zelkor::Gameplay::Engine::IsPaused()) {
        PressButton("AdCloseButton");
        return;
    }
    bool offered = false;
    // Offers between menus are closed as a player in a hurry closes them.
    for (const char* name : {"ContinueButton", "StarterPackCloseButton", "DoubleGemsCloseButton",
                             "LaterButton", "CloseButton", "PlayAgainButton", "PlayButton"}) {
        switch (PressButton(name)) {
            case Pressed::Yes:
                return;
            case Pressed::NotYet:
                offered = true;
                break;
            case Pressed::NotShown:
                break;
        }
    }
    // A screen offers a new run but its buttons are still locked: wait for them.
    if (offered) return;
    // No screen offers a new run: start it as the play button would.
    game.StartNewGame();
}

AutoPlayer::Pressed AutoPlayer::PressButton(const std::string& name) {
    Platform::Runtime& runtime = Platform::Runtime::Current();
    // Controls are found where they are drawn, in pixels of the screen as it is now.
    std::vector<Platform::Vector2> found = Platform::NamedControls::Pressable(runtime, name);
    if (found.empty()) {
        return Platform::NamedControls::Shown(runtime, name) ? Pressed::NotYet : Pressed::NotShown;
    }
    Press(kMenuPointer, found.front());
    menuPress_ = found.front();
    return Pressed::Yes;
}

void AutoPlayer::Press(int pointer, Platform::Vector2 screen) {
    Platform::Input::Current().Queue({pointer, Platform::PointerPhase::Down, screen});
}

void AutoPlayer::Release(int pointer, Platform::Vector2 screen) {
    Platform::Input::Current().Queue({pointer, Platform::PointerPhase::Up, screen});
}

void AutoPlayer::ReleaseAll() {
    if (jumpHeld_) Release(kJumpPointer, JumpPoint());
    if (shootHeld_) Release(kShootPointer, ShootPoint());
    jumpHeld_ = shootHeld_ = false;
}

Platform::Vector2 AutoPlayer::JumpPoint() const {
    return {Platform::Screen::width() * 0.25f, Platform::Screen::height() * 0.4f};
}

Platform::Vector2 AutoPlayer::ShootPoint() const {
    return {Platform::Screen::width() * 0.75f, Platform::Screen::height() * 0.4f};
}

}  // namespace App
