/*
 * Drives one player through its run and checks what it does through its state, the names on its
 * animation tracks, the velocity of its body and the shot, jump and death events it raises. The
 * fixture turns gravity off and takes the wheel out of the simulation, and the tests set the
 * ground and push probes by hand, so a change in velocity comes from the test or from the player.
 * Frames moves the game clock on, and many expectations hold just after a single frame. The game
 * record, the event queue, the weapon and bullet tables and the player's events outlive a fixture,
 * so the destructor puts them back for the next test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlayerTestSupport.h"
#include "economy/GameShop.h"
#include "gameplay/ui/GameInputCapture.h"
#include "gameplay/world/BulletsConfig.h"
#include "gameplay/world/PlayerClimbing.h"
#include "gameplay/world/PlayerDying.h"
#include "gameplay/world/PlayerFalling.h"
#include "gameplay/world/PlayerJumping.h"
#include "gameplay/world/PlayerRunning.h"
#include "gameplay/world/PlayerSneaking.h"
#include "gameplay/world/PlayerStealing.h"
#include "gameplay/world/PlayerVictory.h"
#include "gameplay/world/WeaponsConfig.h"
#include "platform/core/Exceptions.h"
#include "platform/physics/Physics.h"
#include "platform/render/Screen.h"
#include "platform/time/Time.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "utils/JsonDictionary.h"

using Platform::Vector2;
using PlayerTesting::Touch;
using Product::Gameplay::Player;

namespace {

// The game record stores suits and weapons under this prefix, while the test tables use the short
// names. A case for "tripleshot" therefore has to write the prefix plus "tripleshot" to the
// record.
const std::string kPrefix = "com.zelkor.mirkzal.";
// Screen pixels of the default 960 x 540 screen: the centre is at x 480.
const Vector2 kLeftTouch{100, 200};
// A touch left of the centre asks for a jump and one right of it for a shot. Both points share the
// same y, so x alone decides between them.
const Vector2 kRightTouch{700, 200};

// Builds a fresh player for each test and listens to its events. Tests that need a moving player
// call StartRunning first; the others call ResetPlayer themselves or use the player as built.
class PlayerTest : public WorldTesting::WorldTest {
protected:
    PlayerTest() {
        // ResetPlayer takes the suit and the weapon from this record, so both need known values
        // before a test resets the player.
        auto record = Zelkor::GameState::Create();
        record->CurrentSuit = kPrefix + "suitninja";
        record->CurrentWeapon = kPrefix + "normal";
        Zelkor::Reporting::BI::eventsQueue.clear();
        Thing("Shop")->AddComponent<Product::GameShop>();
        Thing("Weapons")->AddComponent<Product::WeaponsConfig>();
        Thing("Bullets")->AddComponent<Product::BulletsConfig>();
        // No gravity: the test moves the body itself.
        Platform::Physics::SetGravity({0, 0});
        rig = PlayerTesting::BuildPlayer({0, 0, 0}, true);
        player = rig.player;
        // The body alone, so the test sees what the player does to it: the wheel keeps its
        // joint's settings but leaves the simulation.
        rig.joint->SetEnabled(false);
        rig.wheelBody->SetSimulated(false);
        // The events belong to the Player class and the handlers capture this fixture. The tokens
        // are kept so that the destructor can take the handlers off again; otherwise the next
        // test's events would call into a destroyed fixture.
        shotToken = Player::OnShoot.Add([this](Vector2 at, const Product::Weapon& weapon) {
            shots.push_back({at, weapon.name, Platform::Time::time()});
        });
        jumpToken = Player::OnJump.Add([this] { ++jumps; });
        killToken = Player::OnKilled.Add([this] { ++kills; });
    }
    // Undoes the shared state in one place. A weapon, a bullet or an error report left behind
    // would show up in the next test's lookups and counts.
    ~PlayerTest() override {
        Player::OnShoot.Remove(shotToken);
        Player::OnJump.Remove(jumpToken);
        Player::OnKilled.Remove(killToken);
        Zelkor::GameState::instance.reset();
        Zelkor::Reporting::BI::eventsQueue.clear();
        Product::WeaponsConfig::weaponTypes.clear();
        Product::BulletsConfig::bulletTypes.clear();
    }

    // Gives the live record, so a test can change the suit or weapon between two resets. It is
    // valid until the destructor resets the instance.
    Zelkor::GameState& Record() { return *Zelkor::GameState::instance; }
    // Track 0 carries the body animation and HANDS_TRACK_INDEX the hands. The name is empty when
    // nothing plays on the track.
    std::string Track(int track) const { return player->animationPlayer->GetCurrent(track); }
    // Resets and plays the opening until the player runs.
    void StartRunning() {
        // The reset comes first, so this also works on a player that has died or won. Both probes
        // are set again because an earlier step of the test may have moved them. The loop stops
        // after 180 frames, so a stuck opening fails the assertion instead of hanging. A failed
        // ASSERT returns from this helper alone, not from the calling test.
        player->ResetPlayer();
        player->Play();
        rig.ground->isOverlapping = true;
        rig.push->isOverlapping = false;
        for (int i = 0; i < 180 && player->state != &Player::Running::state(); ++i) Frames(1);
        ASSERT_EQ(player->state, &Player::Running::state());
    }
    void Down(Vector2 at) { player->OnTouchDown(Touch(at)); }
    // Takes both the release point and the point where the press began, because the second one
    // decides which wish ends.
    void Up(Vector2 at, Vector2 pressedAt) { player->OnTouchUp(Touch(at, pressedAt)); }
    // Returns the error texts of the events with this name, in queue order. Events without an
    // "event" field are skipped, and a match without an "error" field adds an empty text, so the
    // size of the result still counts the reports.
    std::vector<std::string> ErrorEvents(const std::string& name) const {
        std::vector<std::string> texts;
        for (const auto& record : Zelkor::Reporting::BI::eventsQueue) {
            const Zelkor::Utils::JsonValue* event = record->Find("event");
            if (event == nullptr || event->ToString() != name) continue;
            const Zelkor::Utils::JsonValue* error = record->Find("error");
            texts.push_back(error ? error->ToString() : std::string());
        }
        return texts;
    }

    // The time is the game clock at the moment the event was raised, which lets a test measure the
    // gap between two shots.
    struct Shot {
        Vector2 at;
        std::string weapon;
        double time;
    };
    PlayerTesting::Rig rig;
    Player* player = nullptr;
    std::vector<Shot> shots;
    // Both counters run for the whole test, so a loop over cases sets them back to 0 before it
    // counts.
    int jumps = 0;
    int kills = 0;
    Platform::EventToken shotToken = 0, jumpToken = 0, killToken = 0;
};

// Each case spoils the player first: dead, with both wishes set, a late next shot, a speed and a
// far position. A reset that forgot one of these would then be caught.
TEST_F(PlayerTest, AResetDressesAndArmsThePlayerAndPutsItBackAtTheStart) {
    struct Case {
        const char* weapon;
        const char* slot;
    };
    const Case cases[] = {{"normal", "weapon_blaster"},     {"tripleshot", "weapon_triple"},
                          {"scattergun", "weapon_scatter"}, {"rapidfire", "weapon_rapid"},
                          {"sundisc", "weapon_disc"},       {"bouncingbomb", "weapon_bomb"},
                          {"suncannon", "weapon_cannon"}};
    // Differs from the place where the rig was built and from the (40, 5, 0) set below, so the
    // position check passes only if the reset uses this field.
    player->PLAYER_STARTING_POSITION = {2, 1, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        // Wherever the last run left it.
        player->OnKilledFromSun();
        player->wantsToShoot = player->wantsToJump = true;
        player->nextShotTime = 99;
        rig.body->SetVelocity({3, -2});
        rig.object->transform().SetPosition({40, 5, 0});
        Record().CurrentWeapon = kPrefix + c.weapon;

        player->ResetPlayer();
        EXPECT_FALSE(player->destroyed);
        EXPECT_FALSE(player->wantsToShoot);
        EXPECT_FALSE(player->wantsToJump);
        EXPECT_EQ(player->nextShotTime, 0);
        EXPECT_EQ(player->state, &Player::Sneaking::state());
        EXPECT_EQ(Track(0), "Sneaking");
        EXPECT_EQ(rig.object->transform().position(), Platform::Vector3(2, 1, 0));
        EXPECT_EQ(rig.body->velocity(), Vector2(0, 0));
        // After a reset the wheel is held: motor off and rotation frozen. The opening releases
        // both later.
        EXPECT_FALSE(rig.joint->useMotor());
        EXPECT_TRUE(rig.wheelBody->freezeRotation());
        EXPECT_EQ(rig.skeleton->skeleton()->skinName(), "Ninja");
        EXPECT_EQ(player->weaponConfig.slotName, c.slot);
        ASSERT_EQ(player->weaponSlots().size(), 7u);
        for (const auto& [name, slot] : player->weaponSlots()) {
            ASSERT_NE(slot, nullptr) << name;
            // The chosen slot is opaque and the others are fully transparent. For "tripleshot",
            // weapon_triple has alpha 1 and the other six slots have 0.
            EXPECT_EQ(slot->color.a, name == c.slot ? 1 : 0) << name;
        }
    }
    EXPECT_TRUE(ErrorEvents("ERRORSuit").empty());

    Record().CurrentWeapon = kPrefix + "slingshot";
    // An unknown weapon stops the reset with an exception, unlike an unknown suit, which falls
    // back to a default skin.
    EXPECT_THROW(player->ResetPlayer(), Platform::KeyNotFoundException);
}

TEST_F(PlayerTest, AnUnknownSuitStillGivesAPlayablePlayerAndOneErrorReport) {
    Record().CurrentSuit = kPrefix + "suitpirate";
    player->ResetPlayer();
    EXPECT_EQ(rig.skeleton->skeleton()->skinName(), "Player1");
    // The comparison covers the whole list, so a second report for the same reset would fail too.
    // The text carries the suit as stored, with its prefix.
    EXPECT_EQ(ErrorEvents("ERRORSuit"),
              std::vector<std::string>{"Suit not defined com.zelkor.mirkzal.suitpirate"});
    EXPECT_FALSE(player->destroyed);
    player->Play();
    EXPECT_EQ(player->state, &Player::Stealing::state());

    // Emptied so that the last check sees the report of the second reset alone.
    Zelkor::Reporting::BI::eventsQueue.clear();
    // A record without any suit takes the same path as an unknown one. There is no name to add, so
    // the message ends with the space after "defined".
    Record().CurrentSuit.reset();
    player->ResetPlayer();
    EXPECT_EQ(rig.skeleton->skeleton()->skinName(), "Player1");
    EXPECT_EQ(ErrorEvents("ERRORSuit"), std::vector<std::string>{"Suit not defined "});
}

TEST_F(PlayerTest, TheOpeningStealsThenRunsAndIgnoresTouchesMeanwhile) {
    player->ResetPlayer();
    player->Play();
    EXPECT_EQ(player->state, &Player::Stealing::state());
    EXPECT_EQ(Track(0), "StealingForward");
    EXPECT_FALSE(rig.joint->useMotor());

    // One touch on each side, so neither the shot nor the jump can slip through while the player
    // steals.
    Down(kRightTouch);
    Down(kLeftTouch);
    EXPECT_FALSE(player->wantsToShoot);
    EXPECT_FALSE(player->wantsToJump);
    EXPECT_EQ(player->state, &Player::Stealing::state());

    for (int i = 0; i < 120 && Track(0) != "StealingBackward"; ++i) Frames(1);
    EXPECT_EQ(Track(0), "StealingBackward");
    EXPECT_EQ(player->state, &Player::Stealing::state());
    // The turn to the backward animation already starts the motor and frees the wheel, while the
    // state is still stealing.
    EXPECT_TRUE(rig.joint->useMotor());
    EXPECT_FALSE(rig.wheelBody->freezeRotation());

    // The ground has to be there before the run begins, since a running player without ground
    // turns to falling within a frame.
    rig.ground->isOverlapping = true;
    for (int i = 0; i < 120 && player->state == &Player::Stealing::state(); ++i) Frames(1);
    EXPECT_EQ(player->state, &Player::Running::state());
    EXPECT_EQ(Track(0), "Walk");
    EXPECT_TRUE(rig.joint->useMotor());
    // The touches made during the opening were dropped, not kept for later: the run starts without
    // a shot or a jump.
    EXPECT_EQ(shots.size(), 0u);
    EXPECT_EQ(jumps, 0);
}

// The same touch gives a jump when the way is clear and a climb when the push probe overlaps. Both
// raise OnJump once and play "Jump".
TEST_F(PlayerTest, ALeftTouchJumpsOrClimbsOnceAndNeverAgainInTheAir) {
    struct Case {
        bool pushing;
        const Product::Gameplay::State<Player>* expected;
    };
    for (const Case c :
         {Case{false, &Player::Jumping::state()}, Case{true, &Player::Climbing::state()}}) {
        SCOPED_TRACE(c.pushing);
        jumps = 0;
        StartRunning();
        rig.push->isOverlapping = c.pushing;
        Down(kLeftTouch);
        EXPECT_EQ(player->state, c.expected);
        EXPECT_TRUE(player->wantsToJump);
        EXPECT_EQ(jumps, 1);
        EXPECT_EQ(Track(0), "Jump");
        EXPECT_GT(rig.body->velocity().y, 0);

        // No second jump while rising, or while falling.
        const Vector2 rising = rig.body->velocity();
        // Cleared by hand, so a refused touch can be told from an accepted one: had the player
        // taken it, the wish would be true again.
        player->wantsToJump = false;
        Down(kLeftTouch);
        EXPECT_EQ(player->state, c.expected);
        EXPECT_FALSE(player->wantsToJump);
        EXPECT_EQ(rig.body->velocity(), rising);
        // A downward speed alone ends the jump or the climb, even though the ground probe still
        // overlaps. The next touch has to come before another frame, because a falling player over
        // ground lands in one frame.
        rig.body->SetVelocity({0, -1});
        Frames(1);
        EXPECT_EQ(player->state, &Player::Falling::state());
        Down(kLeftTouch);
        EXPECT_EQ(player->state, &Player::Falling::state());
        EXPECT_EQ(jumps, 1);
    }
}

TEST_F(PlayerTest, TheHalfOfAReleaseIsWhereThePressBegan) {
    StartRunning();
    Down(kRightTouch);
    EXPECT_TRUE(player->wantsToShoot);
    EXPECT_EQ(player->state, &Player::Running::state()) << "a right touch does not jump";
    // Set directly, because a left touch would also start a jump, and the test wants both wishes
    // on a player that keeps running.
    player->wantsToJump = true;

    // Pressed on the left, released on the right: the jump wish goes, the shot stays.
    Up(kRightTouch, kLeftTouch);
    EXPECT_FALSE(player->wantsToJump);
    EXPECT_TRUE(player->wantsToShoot);
    player->wantsToJump = true;
    // Pressed on the right, released on the left.
    Up(kLeftTouch, kRightTouch);
    EXPECT_FALSE(player->wantsToShoot);
    EXPECT_TRUE(player->wantsToJump);
    // Exactly at the centre counts as the right half.
    Down({480, 10});
    EXPECT_TRUE(player->wantsToShoot);
    // The release is at 479, in the left half, but the press was at 480, so it is the shot that
    // ends.
    Up({479, 10}, {480, 10});
    EXPECT_FALSE(player->wantsToShoot);
}

TEST_F(PlayerTest, TheJumpAndFireHalvesFollowTheScreenWhenTheWindowChangesSize) {
    StartRunning();
    Down({500, 200});  // right of 480 on the 960-wide screen
    EXPECT_TRUE(player->wantsToShoot);
    Up({500, 200}, {500, 200});
    EXPECT_FALSE(player->wantsToShoot);

    // The window grows (or goes fullscreen): 500 is now left of the centre at 640.
    Platform::Screen::SetSize(1280, 720);
    Down({500, 200});
    EXPECT_FALSE(player->wantsToShoot);
    EXPECT_TRUE(player->wantsToJump);
    EXPECT_EQ(player->state, &Player::Jumping::state());
    Up({500, 200}, {500, 200});
    EXPECT_FALSE(player->wantsToJump);
    // Exactly the new centre, which counts as the right half here as well. The shot wish is
    // accepted although the player is in the air.
    Down({640, 200});
    EXPECT_TRUE(player->wantsToShoot);
    // The screen size is shared between tests, and the touch points at the top assume the default.
    // The checks above are EXPECTs, which carry on after a failure, so this line is still reached.
    Platform::Screen::SetSize(Platform::Screen::kDefaultWidth, Platform::Screen::kDefaultHeight);
}

// Holds the touch for 60 frames with a weapon of each kind. A bullet without holdToShoot gives a
// single shot, and one with it keeps firing until the release.
TEST_F(PlayerTest, AHeldTouchFiresOnceOrEveryCooldownAsTheBulletAllows) {
    struct Case {
        const char* weapon;
        const char* bullet;
    };
    for (const Case c : {Case{"normal", "blaster_shot"}, Case{"rapidfire", "rapid_shot"}}) {
        SCOPED_TRACE(c.weapon);
        shots.clear();
        Record().CurrentWeapon = kPrefix + c.weapon;
        StartRunning();
        const Product::BulletConfig& bullet = Product::BulletsConfig::GetBullet(c.bullet);
        Down(kRightTouch);
        Frames(60);
        Up(kRightTouch, kRightTouch);
        const std::size_t whileHeld = shots.size();
        Frames(60);
        EXPECT_EQ(shots.size(), whileHeld) << "nothing after the release";

        ASSERT_FALSE(shots.empty());
        EXPECT_EQ(shots[0].weapon, player->weaponConfig.name);
        EXPECT_EQ(shots[0].at, player->bulletsSpawn->position().xy());
        if (!bullet.holdToShoot) {
            EXPECT_EQ(shots.size(), 1u);
            continue;
        }
        // Four shots or more give at least three gaps to compare with the cooldown.
        ASSERT_GT(shots.size(), 3u);
        for (std::size_t i = 1; i < shots.size(); ++i) {
            const double gap = shots[i].time - shots[i - 1].time;
            // Shots go out on frames, so a gap may be longer than the cooldown by up to one frame
            // but never shorter. The 1e-6 absorbs rounding.
            EXPECT_GE(gap, bullet.cooldownTime - 1e-6);
            EXPECT_LT(gap, bullet.cooldownTime + WorldTesting::kFrame + 1e-6);
        }
    }
    EXPECT_EQ(Track(Player::HANDS_TRACK_INDEX), "Shoot");
}

TEST_F(PlayerTest, AShotWaitsForTheCooldownEvenAcrossTouches) {
    Record().CurrentWeapon = kPrefix + "suncannon";
    StartRunning();
    const float cooldown = Product::BulletsConfig::GetBullet("cannon_ball").cooldownTime;
    // Called directly, without a touch, to start the cooldown while no shot wish is set.
    player->Shoot();
    EXPECT_EQ(shots.size(), 1u);
    // nextShotTime is a point on the game clock, not a remaining time: a shot at 10 with a
    // cooldown of 2 would give 12.
    EXPECT_FLOAT_EQ(player->nextShotTime, static_cast<float>(Platform::Time::time()) + cooldown);
    Down(kRightTouch);
    Frames(1);
    EXPECT_EQ(shots.size(), 1u);
    EXPECT_TRUE(player->wantsToShoot) << "the touch waits for the weapon";
    while (Platform::Time::time() < player->nextShotTime) Frames(1);
    // The frame that reaches nextShotTime may end before the player sees it, so one more frame
    // makes sure that the waiting shot is out.
    Frames(1);
    EXPECT_EQ(shots.size(), 2u);
    // The shot itself uses up the wish; the touch was never released in this test.
    EXPECT_FALSE(player->wantsToShoot);
}

TEST_F(PlayerTest, ThePlayerNeverMovesLeftByItselfAndItsRiseIsCapped) {
    // The player stays in the state after the reset and is not played, so running and jumping
    // forces do not disturb the velocities.
    player->ResetPlayer();
    const float cap = player->MAX_JUMPING_SPEED;
    struct Case {
        Vector2 velocity;
        Vector2 after;
    };
    // Only a leftward x and a rise above the cap are changed. {-1, cap + 1} becomes {0, cap},
    // while a fall at -20 keeps its full speed.
    const Case cases[] = {
        {{-3, 1}, {0, 1}},
        {{2, cap + 10}, {2, cap}},
        {{-1, cap + 1}, {0, cap}},
        {{1, -20}, {1, -20}},
    };
    for (const Case& c : cases) {
        rig.body->SetVelocity(c.velocity);
        Frames(1);
        EXPECT_NEAR(rig.body->velocity().x, c.after.x, 1e-4) << c.velocity.x << "," << c.velocity.y;
        EXPECT_NEAR(rig.body->velocity().y, c.after.y, 1e-4) << c.velocity.x << "," << c.velocity.y;
    }
}

TEST_F(PlayerTest, HoldingTheJumpAddsForceUntilReleasedOrForAtMostItsTime) {
    // Raised far above the speeds reached here, because the cap would cut the rise per frame that
    // this test measures.
    player->MAX_JUMPING_SPEED = 1000;
    // Gives the upward speed gained in one frame. Without gravity it is proportional to the force
    // the player applied in that frame.
    auto rise = [&] {
        const float before = rig.body->velocity().y;
        Frames(1);
        return rig.body->velocity().y - before;
    };
    // Held: JUMP_FORCE and ACTIVE_JUMP_FORCE; released: JUMP_FORCE alone.
    StartRunning();
    Down(kLeftTouch);
    const float held = rise();
    Up(kLeftTouch, kLeftTouch);
    EXPECT_FALSE(player->wantsToJump);
    const float released = rise();
    EXPECT_GT(released, 0);
    // Dividing the two rises cancels the mass and the frame time, which leaves the ratio of the
    // forces. With a JUMP_FORCE of 10 and an ACTIVE_JUMP_FORCE of 20 it would be 3.
    EXPECT_NEAR(held / released,
                (player->JUMP_FORCE.y + player->ACTIVE_JUMP_FORCE.y) / player->JUMP_FORCE.y, 0.2f);

    // Held on: the boost ends after MAX_ACTIVE_JUMP_TIME.
    StartRunning();
    Down(kLeftTouch);
    const double start = Platform::Time::time();
    while (player->wantsToJump) {
        // Ends the test after one second of game time, so a wish that never drops cannot loop
        // forever.
        ASSERT_LT(Platform::Time::time() - start, 1.0);
        Frames(1);
    }
    EXPECT_NEAR(Platform::Time::time() - start, player->MAX_ACTIVE_JUMP_TIME,
                2 * WorldTesting::kFrame);
    // After the boost runs out, a frame adds the same rise as after a release. The touch is still
    // held, so the time limit alone ended it.
    EXPECT_NEAR(rise(), released, 1e-3);
    EXPECT_EQ(player->state, &Player::Jumping::state());
}

TEST_F(PlayerTest, AClimbThatClearsTheObstacleTurnsToTheAfterClimbForce) {
    // As in the jump test, the cap must not cut the speeds that are compared.
    player->MAX_JUMPING_SPEED = 1000;
    StartRunning();
    rig.push->isOverlapping = true;
    Down(kLeftTouch);
    ASSERT_EQ(player->state, &Player::Climbing::state());
    const Vector2 before = rig.body->velocity();
    Frames(1);
    const Vector2 climbing = rig.body->velocity() - before;
    EXPECT_TRUE(player->wantsToJump);
    EXPECT_GT(climbing.y, 0);

    // Over the top: no more held boost, the after-climb force carries it forward.
    rig.push->isOverlapping = false;
    const Vector2 top = rig.body->velocity();
    Frames(1);
    EXPECT_FALSE(player->wantsToJump);
    const Vector2 after = rig.body->velocity() - top;
    // The change in velocity points the way the force does, so their slopes can be compared
    // without knowing the mass. A force of (4, 2) would give 0.5.
    EXPECT_NEAR(after.y / after.x, player->AFTER_CLIMB_FORCE.y / player->AFTER_CLIMB_FORCE.x,
                0.05f);
    EXPECT_LT(after.y, climbing.y);
    // Clearing the obstacle changes the force but not the state; the climb lasts until the body
    // moves down.
    EXPECT_EQ(player->state, &Player::Climbing::state());
}

TEST_F(PlayerTest, RunningFallingAndLandingFollowTheGroundProbe) {
    StartRunning();
    // Pushing shows on the hands track, and stops showing when the way is clear.
    rig.push->isOverlapping = true;
    Frames(1);
    EXPECT_EQ(Track(Player::HANDS_TRACK_INDEX), "Stack");
    rig.push->isOverlapping = false;
    Frames(1);
    EXPECT_EQ(Track(Player::HANDS_TRACK_INDEX), "");

    // The running speed is capped.
    rig.body->SetVelocity({20, 0});
    Frames(1);
    EXPECT_LE(rig.body->velocity().x, player->MAX_RUNNING_SPEED + 0.5f);

    // The push is shown again first, so that leaving the run has something on the hands track to
    // clear.
    rig.push->isOverlapping = true;
    Frames(1);
    rig.ground->isOverlapping = false;
    Frames(1);
    EXPECT_EQ(player->state, &Player::Falling::state());
    EXPECT_EQ(Track(0), "FallDown");
    EXPECT_EQ(Track(Player::HANDS_TRACK_INDEX), "") << "leaving the run stops the push";
    const float falling = rig.body->velocity().y;
    Frames(1);
    // Gravity is off, so this extra downward speed can come only from the player's falling force.
    EXPECT_LT(rig.body->velocity().y, falling) << "the falling force pulls down";

    rig.ground->isOverlapping = true;
    Frames(1);
    EXPECT_EQ(player->state, &Player::Running::state());
    // The state is running from the first frame on the ground, while track 0 still shows the
    // landing. "Walk" follows when that animation is over.
    EXPECT_EQ(Track(0), "Land");
    for (int i = 0; i < 60 && Track(0) == "Land"; ++i) Frames(1);
    EXPECT_EQ(Track(0), "Walk");
    EXPECT_EQ(player->state, &Player::Running::state());

    // Jumping turns to falling once the body moves down.
    Down(kLeftTouch);
    rig.ground->isOverlapping = false;
    rig.body->SetVelocity({1, -0.5f});
    Frames(1);
    EXPECT_EQ(player->state, &Player::Falling::state());
}

TEST_F(PlayerTest, TheSunEndsTheRunOnceAndTheLevelEndCelebrates) {
    std::set<std::string> deaths;
    // The death animation varies between runs. Repeating the death 24 times and collecting the
    // names in a set shows whether more than one is used.
    for (int run = 0; run < 24; ++run) {
        SCOPED_TRACE(run);
        kills = 0;
        StartRunning();
        player->wantsToShoot = true;
        rig.body->SetVelocity({4, 2});
        rig.wheelBody->SetAngularVelocity(-500);
        player->OnKilledFromSun();
        EXPECT_TRUE(player->destroyed);
        EXPECT_EQ(player->state, &Player::Dying::state());
        EXPECT_EQ(kills, 1);
        deaths.insert(Track(0));
        EXPECT_EQ(Track(0), Player::Dying::state().animation);
        EXPECT_FALSE(player->wantsToShoot);
        EXPECT_FALSE(player->wantsToJump);
        EXPECT_FALSE(rig.joint->useMotor());
        EXPECT_TRUE(rig.wheelBody->freezeRotation());
        EXPECT_EQ(rig.wheelBody->angularVelocity(), 0);
        // Death stops the forward motion but keeps the vertical one: {4, 2} becomes {0, 2}.
        EXPECT_EQ(rig.body->velocity(), Vector2(0, 2));

        // Dead: a second sun, the level end, touches and frames change nothing.
        player->OnKilledFromSun();
        player->OnVictory();
        Down(kRightTouch);
        Down(kLeftTouch);
        EXPECT_EQ(kills, 1);
        EXPECT_EQ(player->state, &Player::Dying::state());
        EXPECT_FALSE(player->wantsToShoot);
        // Called directly, past the touches and the opening, because the state change itself has
        // to check for a dead player.
        player->StartRunning();
        EXPECT_EQ(player->state, &Player::Dying::state()) << "running refuses a dead player";
    }
    for (const std::string& death : deaths) {
        EXPECT_TRUE(death == "DieSun1" || death == "DieSun2" || death == "DieSun3" ||
                    death == "DieSun4")
            << death;
    }
    // A death that always picked the same animation would leave one name in the set.
    EXPECT_GT(deaths.size(), 1u);
    Frames(120);
    EXPECT_TRUE(player->destroyed);
    EXPECT_EQ(shots.size(), 0u);

    kills = 0;
    StartRunning();
    rig.body->SetVelocity({4, 0});
    player->OnVictory();
    // destroyed is set by a victory as well, so it means that the run is over, not that the player
    // died.
    EXPECT_TRUE(player->destroyed);
    EXPECT_EQ(player->state, &Player::Victory::state());
    EXPECT_EQ(Track(0), "Victory");
    EXPECT_FALSE(rig.joint->useMotor());
    EXPECT_EQ(rig.body->velocity().x, 0);
    // Whichever end comes first stays: a victory blocks the death just as the death blocked the
    // victory above.
    player->OnKilledFromSun();
    EXPECT_EQ(kills, 0) << "no death after the victory";
    EXPECT_EQ(player->state, &Player::Victory::state());
}

TEST_F(PlayerTest, TouchesArriveFromTheInputSurfaceOnlyWhileThePlayerIsEnabled) {
    using Zelkor::Gameplay::UI::GameInputCapture;
    StartRunning();
    Platform::PointerEventData right = Touch(kRightTouch);
    GameInputCapture::OnTouchDown.Raise(right);
    EXPECT_TRUE(player->wantsToShoot);
    GameInputCapture::OnTouchUp.Raise(right);
    EXPECT_FALSE(player->wantsToShoot);

    // Counts are compared with this number instead of a fixed one, so other listeners on the
    // surface do not matter.
    const std::size_t listeners = GameInputCapture::OnTouchDown.Count();
    player->SetEnabled(false);
    EXPECT_EQ(GameInputCapture::OnTouchDown.Count(), listeners - 1);
    GameInputCapture::OnTouchDown.Raise(right);
    EXPECT_FALSE(player->wantsToShoot);
    player->SetEnabled(true);
    // Enabling twice must not subscribe twice. Otherwise the count would be one higher and a
    // single touch would be handled two times.
    player->SetEnabled(true);
    EXPECT_EQ(GameInputCapture::OnTouchDown.Count(), listeners);
    GameInputCapture::OnTouchDown.Raise(right);
    EXPECT_TRUE(player->wantsToShoot);
}

TEST_F(PlayerTest, TuningIsReadStrictlyAndSetsTheWheelMotor) {
    const nlohmann::json proposed = PlayerTesting::Tuning();
    const Vector2 jumpVelocity{proposed["JUMP_VELOCITY"][0].get<float>(),
                               proposed["JUMP_VELOCITY"][1].get<float>()};
    EXPECT_EQ(player->JUMP_VELOCITY, jumpVelocity);
    EXPECT_EQ(player->CLIMB_FORCE.y, proposed["CLIMB_FORCE"][1].get<float>());
    EXPECT_EQ(player->MAX_ACTIVE_JUMP_TIME, proposed["MAX_ACTIVE_JUMP_TIME"].get<float>());
    EXPECT_EQ(player->MAX_RUNNING_SPEED, proposed["MAX_RUNNING_SPEED"].get<float>());
    ASSERT_TRUE(player->WHEEL_MOTOR.has_value());
    EXPECT_EQ(rig.joint->motor().motorSpeed, proposed["WHEEL_MOTOR"]["motorSpeed"].get<float>());
    EXPECT_EQ(rig.joint->motor().maxMotorTorque,
              proposed["WHEEL_MOTOR"]["maxMotorTorque"].get<float>());
    // Moved away from the origin first, so the check after ApplyTuning shows that the value was
    // really overwritten.
    player->PLAYER_STARTING_POSITION = {1, 2, 3};
    player->ApplyTuning(proposed, "scene/player.json");
    EXPECT_EQ(player->PLAYER_STARTING_POSITION, Platform::Vector3(0, 0, 0));

    struct Case {
        const char* field;
        nlohmann::json value;
        const char* message;
    };
    // One broken field per case, covering wrong type, too few coordinates, negative value, null,
    // missing part and unknown name. The JSON library reads a list of pairs that start with a
    // string as an object, and {1} as an array of one element.
    const Case cases[] = {
        {"JUMP_VELOCITY", "up", "scene/player.json: JUMP_VELOCITY"},
        {"PLAYER_STARTING_POSITION",
         {1},
         "scene/player.json: PLAYER_STARTING_POSITION: expected [x, y] or [x, y, z]"},
        {"MAX_JUMPING_SPEED", -1, "scene/player.json: MAX_JUMPING_SPEED: must not be negative"},
        {"MAX_ACTIVE_JUMP_TIME", nullptr,
         "scene/player.json: MAX_ACTIVE_JUMP_TIME: expected a number"},
        {"WHEEL_MOTOR",
         {{"motorSpeed", -10}},
         "scene/player.json: WHEEL_MOTOR.maxMotorTorque: missing"},
        {"WHEEL_MOTOR",
         {{"motorSpeed", -10}, {"maxMotorTorque", 1}, {"brake", 1}},
         "scene/player.json: WHEEL_MOTOR.brake: unknown field"},
        {"JUMP_HEIGHT", 2, "scene/player.json: JUMP_HEIGHT: unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        nlohmann::json tuning = PlayerTesting::Tuning();
        // Starts from a valid tuning and replaces this field, or adds it in the case of
        // JUMP_HEIGHT, so the refusal can only come from this change.
        tuning[c.field] = c.value;
        try {
            player->ApplyTuning(tuning, "scene/player.json");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::FormatException& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.message), std::string::npos)
                << failure.what();
        }
        // A refused tuning must leave the earlier values in place, even when the broken field is a
        // different one. JUMP_VELOCITY stands for them here.
        EXPECT_EQ(player->JUMP_VELOCITY, jumpVelocity) << "nothing changes";
    }
    nlohmann::json missing = PlayerTesting::Tuning();
    // Leaving a field out is refused as well, instead of keeping the value the player already has.
    missing.erase("CLIMB_FORCE");
    EXPECT_THROW(player->ApplyTuning(missing, "scene/player.json"), Platform::FormatException);
}

}  // namespace
