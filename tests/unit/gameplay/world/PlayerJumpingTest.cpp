/*
 * Runs the player through whole jumps, climbs and pickups in a simulated world and judges the
 * outcome by position, speed and state. The fixture builds the ground and the player, lets it
 * settle and starts it running without the opening. Each test then steps frames, places obstacles
 * ahead of wherever the player has got to, and sends touches directly to the player. The loops
 * have frame limits, so a player that gets stuck fails a check instead of hanging the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "PlayerTestSupport.h"
#include "economy/GameShop.h"
#include "gameplay/world/BulletsConfig.h"
#include "gameplay/world/PlayerClimbing.h"
#include "gameplay/world/PlayerJumping.h"
#include "gameplay/world/PlayerRunning.h"
#include "gameplay/world/SkeletonMultiAnimationPlayer.h"
#include "gameplay/world/Sunstone.h"
#include "gameplay/world/WeaponsConfig.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SkeletonLoader.h"
#include "platform/storage/Assets.h"
#include "state/GameState.h"

// The proposed tuning with real physics: the player on its motorised wheel, on flat
// ground, meeting a low box it must jump and a tall one it must climb.
using Platform::Vector2;
using Product::Gameplay::Player;

namespace {

const Vector2 kLeft{100, 200};

class PlayerJumpingTest : public WorldTesting::WorldTest {
protected:
    PlayerJumpingTest() {
        // The record names the suit and the weapon that ResetPlayer reads, so it must be filled in
        // before the reset below.
        auto record = Zelkor::GameState::Create();
        record->CurrentSuit = "com.zelkor.mirkzal.suitnormal";
        record->CurrentWeapon = "com.zelkor.mirkzal.normal";
        Thing("Shop")->AddComponent<Product::GameShop>();
        Thing("Weapons")->AddComponent<Product::WeaponsConfig>();
        Thing("Bullets")->AddComponent<Product::BulletsConfig>();
        // Centred at y -0.5 with a height of 1, the ground has its top at y 0, which is the zero
        // that Feet() is compared with.
        Box("Ground", {0, -0.5f}, {400, 1}, PlayerTesting::kGroundLayer);
        rig = PlayerTesting::BuildPlayer({0, 0, 0}, false);
        player = rig.player;
        Frames(1);
        player->ResetPlayer();
        Frames(30);  // settled on the wheel
        player->StartRunning();
    }
    ~PlayerJumpingTest() override {
        // The record and the config tables are static and would otherwise carry over into the next
        // test.
        Zelkor::GameState::instance.reset();
        Product::WeaponsConfig::weaponTypes.clear();
        Product::BulletsConfig::bulletTypes.clear();
    }

    static Platform::GameObject* Box(const std::string& name, Vector2 centre, Vector2 size,
                                     int layer = PlayerTesting::kObstacleLayer) {
        Platform::GameObject* object = Thing(name, {centre.x, centre.y, 0});
        object->SetLayer(layer);
        object->AddComponent<Platform::BoxCollider2D>().SetSize(size);
        return object;
    }
    float X() const { return rig.object->transform().position().x; }
    // The lowest point of the wheel, the player's feet.
    float Feet() const { return rig.wheelBody->transform().position().y - 0.3f; }
    // Runs until the player's front is `distance` short of `x`.
    void RunUpTo(float x, float distance) {
        // The player's front is taken as 0.3 ahead of its centre. With x = 10 and a distance of
        // 1.3, the loop stops once the centre reaches 8.4.
        for (int i = 0; i < 600 && X() + 0.3f < x - distance; ++i) Frames(1);
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_GE(X() + 0.3f, x - distance);
    }
    void Tap() {
        // No frame passes between press and release, so the wish to keep rising is gone before the
        // next step and only the plain jump remains.
        player->OnTouchDown(PlayerTesting::Touch(kLeft));
        player->OnTouchUp(PlayerTesting::Touch(kLeft));
    }
    // Frames until the player is back on the ground, running; the highest feet on the way.
    float Airtime(int limit = 240) {
        float highest = Feet();
        for (int i = 0; i < limit; ++i) {
            Frames(1);
            highest = std::max(highest, Feet());
            // The first eleven frames never count as a landing, so a Running state right after
            // take-off does not end the measurement.
            if (i > 10 && player->state == &Player::Running::state()) break;
        }
        EXPECT_EQ(player->state, &Player::Running::state());
        return highest;
    }

    PlayerTesting::Rig rig;
    Player* player = nullptr;
};

TEST_F(PlayerJumpingTest, TheMotorCarriesThePlayerRightAtItsRunningSpeed) {
    const float start = X();
    Frames(120);
    EXPECT_EQ(player->state, &Player::Running::state());
    EXPECT_TRUE(player->isGrounded());
    EXPECT_GT(X() - start, 6);
    EXPECT_NEAR(rig.body->velocity().x, player->MAX_RUNNING_SPEED, 0.5f);
    EXPECT_NEAR(Feet(), 0, 0.1f) << "on the ground";
}

TEST_F(PlayerJumpingTest, ATapJumpsOverALowBoxHoldingJumpsHigherUnderTheSpeedCap) {
    // Jumps on flat ground: a tap, then a held touch.
    Frames(60);
    Tap();
    EXPECT_EQ(player->state, &Player::Jumping::state());
    const float tapped = Airtime();
    EXPECT_GT(tapped, 0.75f);

    // A held touch: higher, and faster still without the cap on the rise.
    struct Jump {
        float apex = 0;
        float fastestRise = 0;
    };
    // Each held jump starts after a short run on the ground and keeps the touch down until the
    // landing, so that the boost lasts as long as the player allows.
    auto heldJump = [&] {
        Frames(20);
        Jump jump{Feet(), 0};
        player->OnTouchDown(PlayerTesting::Touch(kLeft));
        for (int i = 0; i < 240; ++i) {
            Frames(1);
            jump.fastestRise = std::max(jump.fastestRise, rig.body->velocity().y);
            jump.apex = std::max(jump.apex, Feet());
            if (i > 10 && player->state == &Player::Running::state()) break;
        }
        player->OnTouchUp(PlayerTesting::Touch(kLeft));
        EXPECT_EQ(player->state, &Player::Running::state());
        return jump;
    };
    const Jump held = heldJump();
    EXPECT_GT(held.apex, tapped + 0.5f) << "holding the touch jumps higher";
    EXPECT_LE(held.fastestRise, player->MAX_JUMPING_SPEED);
    const float cap = player->MAX_JUMPING_SPEED;
    // With an infinite limit the clamp never applies, which shows that the cap, and not the force,
    // limited the first held jump. It is put back before the box is met.
    player->MAX_JUMPING_SPEED = std::numeric_limits<float>::infinity();
    const Jump uncapped = heldJump();
    player->MAX_JUMPING_SPEED = cap;
    EXPECT_GT(uncapped.fastestRise, held.fastestRise + 0.3f);
    EXPECT_GT(uncapped.apex, held.apex + 0.2f);

    // A tap a short way before a box 0.6 tall clears it without touching it.
    const float front = X() + 4;
    // The box spans x from front to front + 0.8 and y from 0 to 0.6.
    Box("LowBox", {front + 0.4f, 0.3f}, {0.8f, 0.6f});
    RunUpTo(front, 1.3f);
    Tap();
    // Starts far above the box top so that the first sample over the box replaces it. The last
    // check, that the player got past, shows that the box was really crossed.
    float lowestOverBox = 10;
    for (int i = 0; i < 240 && X() < front + 3; ++i) {
        Frames(1);
        // The player is over the box while its width of 0.6 overlaps the box, that is for x
        // between front - 0.3 and front + 1.1.
        const bool over = X() + 0.3f > front && X() - 0.3f < front + 0.8f;
        if (over) lowestOverBox = std::min(lowestOverBox, Feet());
        ASSERT_FALSE(player->isPushing()) << "ran into the box at x " << X();
    }
    EXPECT_GT(lowestOverBox, 0.6f);
    EXPECT_GT(X(), front + 3);
}

TEST_F(PlayerJumpingTest, AClimbGetsOverBoxesOneAndTwoUnitsTall) {
    for (float height : {1.0f, 1.5f, 2.0f}) {
        SCOPED_TRACE(height);
        // The boxes of earlier rounds stay in the world, so each new one is placed from the
        // current position.
        const float front = X() + 3;
        Box("TallBox", {front + 0.5f, height / 2}, {1, height});
        // Runs into it and pushes against it.
        auto pushing = [&] {
            return player->isPushing() && player->state == &Player::Running::state();
        };
        // It may bump up the face first; it settles against it.
        int steady = 0;
        // Ten pushing frames in a row count as settled; one frame without contact starts the count
        // again.
        for (int i = 0; i < 300 && steady < 10; ++i) {
            Frames(1);
            steady = pushing() ? steady + 1 : 0;
        }
        ASSERT_TRUE(pushing());
        EXPECT_LT(rig.body->velocity().x, 0.5f) << "stopped by the box";

        // The same left touch that jumps on free ground starts a climb while the player is
        // pushing.
        player->OnTouchDown(PlayerTesting::Touch(kLeft));
        EXPECT_EQ(player->state, &Player::Climbing::state());
        bool onTop = false;
        for (int i = 0; i < 300 && X() < front + 2.5f; ++i) {
            Frames(1);
            // The touch is held for 21 frames and then released, so the rest of the climb has to
            // work without it.
            if (i == 20) player->OnTouchUp(PlayerTesting::Touch(kLeft));
            // Latched, because the player is on top only for part of the way. The margin of 0.1
            // allows for feet slightly below the top edge.
            onTop = onTop || (X() > front + 0.2f && Feet() > height - 0.1f);
        }
        EXPECT_TRUE(onTop);
        EXPECT_GT(X(), front + 2.5f) << "over the box and on";
        // Back on the ground beyond it.
        for (int i = 0; i < 240 && !(player->state == &Player::Running::state() && Feet() < 0.1f);
             ++i) {
            // Running alone is not enough, since the player can also run on top of the box; its
            // feet must be near the ground too.
            Frames(1);
        }
        EXPECT_EQ(player->state, &Player::Running::state());
        Frames(30);
    }
}

TEST_F(PlayerJumpingTest, RunningIntoASunstoneCollectsItOnce) {
    using Product::Gameplay::Sunstone;
    // Static, so the skeleton is parsed once and shared by the gems.
    static const auto gemSkeleton = Platform::SkeletonLoader::FromText(
        Platform::Assets::Read("skeletons/sunstone.json"), "skeletons/sunstone.json");
    auto gem = [&](const std::string& name, float x, const std::string& tag) {
        Platform::GameObject* object = Thing(name, {x, 1.2f, 0});
        // The object is inactive while it is put together, so the gem wakes up with its tag,
        // layer, skeleton, body and collider already there.
        object->SetActive(false);
        object->SetTag(tag);
        object->SetLayer(16);
        object->AddComponent<Platform::SkeletonAnimation>().SetSkeletonData(gemSkeleton, "Diamond");
        object->AddComponent<Zelkor::SkeletonMultiAnimationPlayer>();
        // Without gravity the gem hangs at y 1.2, in the way of the running player.
        object->AddComponent<Platform::Rigidbody2D>().SetGravityScale(0);
        object->AddComponent<Platform::BoxCollider2D>().SetSize({0.4f, 0.5f});
        auto& sunstone = object->AddComponent<Sunstone>();
        sunstone.value = 3;
        object->SetActive(true);
        return &sunstone;
    };
    Sunstone* paying = gem("Gem", X() + 3, "SunStone");
    Sunstone* untagged = gem("Pebble", X() + 6, "Untagged");
    Sunstone* spent = gem("Spent", X() + 9, "SunStone");
    // Marked as already collected before the player arrives, so touching it must pay nothing.
    spent->destroyed = true;
    std::vector<int> collected;
    const Platform::EventToken token =
        Sunstone::OnCollectedEvent.Add([&](int value) { collected.push_back(value); });
    for (int i = 0; i < 240 && X() < spent->transform().position().x + 2; ++i) Frames(1);
    // The event is static and the listener refers to a local vector, so it has to go before the
    // test returns.
    Sunstone::OnCollectedEvent.Remove(token);

    // A single 3 shows both that the first gem paid once and that the other two paid nothing.
    EXPECT_EQ(collected, std::vector<int>{3});
    EXPECT_TRUE(paying->destroyed);
    EXPECT_FALSE(untagged->destroyed);
}

}  // namespace
