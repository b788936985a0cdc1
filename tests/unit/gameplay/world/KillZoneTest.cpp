/*
 * Checks that a kill zone sends pooled objects that enter it back to their pool, unless their tag
 * is on the zone's ignore list.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "WorldTestSupport.h"
#include "ZoneTestSupport.h"
#include "gameplay/world/KillZone.h"

using Zelkor::Gameplay::KillZone;

namespace {

class KillZoneTest : public ZoneTesting::ZoneTest {};

}  // namespace

TEST_F(KillZoneTest, AKillZoneReturnsEnteringPooledObjectsToTheirPool) {
    Zone<KillZone>({10, 0}, {2, 10});
    Platform::GameObject* rock = Spawn({7, 0}, {6, 0});
    Platform::GameObject* other = Spawn({-5, 0}, {0, 0});
    Frames(20);  // the rock reaches the zone
    EXPECT_FALSE(rock->activeSelf());
    EXPECT_TRUE(other->activeSelf());
    // Being inactive alone does not prove a return; being handed out again does.
    EXPECT_TRUE(IsHandedOutAgain(rock));
}

TEST_F(KillZoneTest, AKillZoneSparesIgnoredTags) {
    KillZone& zone = Zone<KillZone>({0, 0}, {4, 4});
    zone.ignoreTags = {"Player", "Sun"};
    Platform::GameObject* player = Spawn({0, 0}, {0, 0}, "Player");
    Platform::GameObject* rock = Spawn({1, 0}, {0, 0}, "Rock");
    // Both objects start inside the zone, so only the tag decides between them.
    Frames(2);
    EXPECT_TRUE(player->activeSelf());
    EXPECT_FALSE(rock->activeSelf());
}
