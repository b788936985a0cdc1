#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "ZoneTestSupport.h"
#include "gameplay/world/SpeedLimitKillZone.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

using Zelkor::Gameplay::SpeedLimitKillZone;

namespace {

class SpeedLimitKillZoneTest : public ZoneTesting::ZoneTest {};

}  // namespace

TEST_F(SpeedLimitKillZoneTest, ASpeedLimitKillZoneRemovesOnlyWhatCrossesItsLimits) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Row {
        float above, below, vx;
        bool removed;
    };
    const std::vector<Row> rows = {
        {kInf, -kInf, 1000, false},  // the defaults never remove anything
        {kInf, -kInf, -1000, false}, {3, -kInf, 5, true},
        {3, -kInf, 2, false},        {3, -kInf, 3, false},  // at the limit: not above it
        {kInf, -1, -2, true},        {kInf, -1, -0.5f, false},
        {2, 1, 1.5f, false},         {2, 1, 0.5f, true},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SpeedLimitKillZone& zone =
            Zone<SpeedLimitKillZone>({100.0f * static_cast<float>(i), 0}, {4, 4});
        if (rows[i].above != kInf) zone.destroyAboveSpeed = rows[i].above;
        if (rows[i].below != -kInf) zone.destroyBelowSpeed = rows[i].below;
        // Weightless balls appear inside the zone, already moving.
        Platform::GameObject* ball = Spawn({100.0f * static_cast<float>(i), 0}, {rows[i].vx, 0});
        Frames(1);
        EXPECT_EQ(!ball->activeSelf(), rows[i].removed) << "row " << i;
        ball->SetActive(false);
        zone.gameObject().SetActive(false);
    }
}

TEST_F(SpeedLimitKillZoneTest, ASpeedLimitKillZoneSparesIgnoredTagsAndObjectsWithoutABody) {
    SpeedLimitKillZone& zone = Zone<SpeedLimitKillZone>({0, 0}, {4, 4});
    zone.destroyBelowSpeed = 1;  // anything slower than 1 goes
    zone.ignoreTags = {"Player"};
    // The zone carries a weightless body so that a collider without one can touch it.
    zone.gameObject().AddComponent<Platform::Rigidbody2D>().SetGravityScale(0);
    Platform::GameObject* player = Spawn({0, 0}, {0, 0}, "Player");
    Platform::GameObject* post = Thing("Post", {-1, 0, 0});
    post->AddComponent<Platform::BoxCollider2D>().SetSize({0.5f, 0.5f});
    // A body with its collider on a child: the child's object is the one switched off.
    Platform::GameObject* cart = Thing("Cart", {1, 0, 0});
    cart->AddComponent<Platform::Rigidbody2D>().SetGravityScale(0);
    Platform::GameObject* wheel = Thing("Wheel", {1, 0, 0}, cart);
    wheel->AddComponent<Platform::BoxCollider2D>().SetSize({0.5f, 0.5f});
    Frames(2);
    EXPECT_TRUE(player->activeSelf());
    EXPECT_TRUE(post->activeSelf());
    EXPECT_FALSE(wheel->activeSelf());
    EXPECT_TRUE(cart->activeSelf());
}
