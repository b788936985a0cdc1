/*
 * Checks that a zone returns pooled objects when they leave it, except those with an ignored tag,
 * and that switching the zone itself off does not count as objects leaving.
 */
#include <gtest/gtest.h>

#include "ZoneTestSupport.h"
#include "gameplay/world/AliveZone.h"

using Zelkor::Gameplay::AliveZone;

namespace {

class AliveZoneTest : public ZoneTesting::ZoneTest {};

}  // namespace

TEST_F(AliveZoneTest, AnAliveZoneReturnsObjectsThatLeaveIt) {
    AliveZone& zone = Zone<AliveZone>({0, 0}, {10, 10});
    zone.ignoreTags = {"Player"};
    Platform::GameObject* leaving = Spawn({3, 0}, {6, 0});
    Platform::GameObject* staying = Spawn({-1, 0}, {0, 0});
    // Leaves just as the first ball does, so only its tag can keep it active.
    Platform::GameObject* player = Spawn({3, 2}, {6, 0}, "Player");
    Frames(40);
    EXPECT_FALSE(leaving->activeSelf());
    EXPECT_TRUE(staying->activeSelf());
    EXPECT_TRUE(player->activeSelf());
    EXPECT_GT(player->transform().position().x, 5);
    EXPECT_TRUE(IsHandedOutAgain(leaving));
}

TEST_F(AliveZoneTest, SwitchingAnAliveZoneOffReturnsNothing) {
    AliveZone& zone = Zone<AliveZone>({0, 0}, {10, 10});
    Platform::GameObject* inside = Spawn({1, 0}, {0, 0});
    // Lets the zone notice the ball inside before it is switched off.
    Frames(2);
    zone.gameObject().SetActive(false);
    Frames(2);
    EXPECT_TRUE(inside->activeSelf());
    // Back on, and the ball leaves for real.
    zone.gameObject().SetActive(true);
    // The ball has to be seen inside again before its move out can count as leaving.
    Frames(2);
    inside->transform().SetPosition({20, 0, 0});
    Frames(2);
    EXPECT_FALSE(inside->activeSelf());
}
