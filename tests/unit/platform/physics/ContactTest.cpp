/*
 * Checks which contact callbacks arrive, on which objects, and when. Probes on the objects count
 * enters, stays and exits and write them to the fixture's journal; some also run a hook that
 * changes the world during delivery. Starting contacts are reported by a step. Disabling,
 * deactivating, destroying or switching a collider to trigger delivers exits inside the call,
 * while an overlap ended by a move or a layer change is reported by the next step. The layer
 * matrix and static colliders that are moved are covered as well.
 */
#include "PhysicsTestSupport.h"
#include "platform/core/Exceptions.h"

using namespace PhysicsTesting;

TEST_F(PhysicsTest, LandingReportsOneCollisionEnterToBothSidesWithTheirNormals) {
    GameObject* ground = Box("ground", {0, 0}, {10, 1});
    GameObject* ball = Ball("ball", {0, 2}, 0.5f);
    ContactProbe& groundProbe = Probe(ground);
    ContactProbe& ballProbe = Probe(ball);
    Frames(120);
    EXPECT_EQ(ballProbe.collisionEnters, 1);
    EXPECT_EQ(groundProbe.collisionEnters, 1);
    EXPECT_EQ(ballProbe.collisionExits, 0);
    EXPECT_EQ(ballProbe.triggerEnters + groundProbe.triggerEnters, 0);
    EXPECT_EQ(Count(journal, "ball:CollisionEnter:ground"), 1);
    EXPECT_EQ(Count(journal, "ground:CollisionEnter:ball"), 1);
    // Each side is pushed away from the other; the ground moves up towards the ball.
    EXPECT_GE(ballProbe.lastContactCount, 1);
    EXPECT_NEAR(ballProbe.lastNormal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(groundProbe.lastNormal.y, -1.0f, 1e-4f);
    // The ball falls 1 unit and lands at about 4.4 units/s. Relative velocity is the other's minus
    // one's own, so the ball sees the ground come up at +4.4 and the ground sees -4.4.
    EXPECT_GT(ballProbe.lastRelativeVelocity.y, 3.0f);
    EXPECT_LT(groundProbe.lastRelativeVelocity.y, -3.0f);
    // The ground has a collider but no Rigidbody2D, so the ball must be told of a contact without
    // a body on the other side.
    EXPECT_FALSE(ballProbe.lastOtherHadBody);
    EXPECT_TRUE(groundProbe.lastOtherHadBody);
}

TEST_F(PhysicsTest, TriggerReportsEnterOnceStayWhileInsideAndExitOnce) {
    GameObject* zone = Box("zone", {0, 0}, {1, 1});
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    GameObject* mover = Ball("mover", {-3, 0}, 0.25f);
    auto* body = mover->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetVelocity({5, 0});
    ContactProbe& zoneProbe = Probe(zone);
    ContactProbe& moverProbe = Probe(mover);
    // The mover touches the zone after 2.25 units, about 27 steps, and ends near x = 7, so the
    // whole passage fits in.
    Frames(120);  // passes through and leaves

    for (ContactProbe* probe : {&zoneProbe, &moverProbe}) {
        EXPECT_EQ(probe->triggerEnters, 1);
        EXPECT_EQ(probe->triggerExits, 1);
        EXPECT_GE(probe->triggerStays, 10);  // 1.5 units of overlap at 5 units/s: 18 steps
        EXPECT_EQ(probe->collisionEnters, 0);
    }
    EXPECT_NEAR(body->velocity().x, 5.0f, 1e-4f);  // a trigger does not push

    // Order: enter, then only stays, then exit.
    std::vector<std::string> zoneSide;
    for (const auto& e : journal) {
        // Only the zone's own entries are kept, since the journal mixes both sides and the order
        // is checked for one of them.
        if (e.rfind("zone:", 0) == 0) zoneSide.push_back(e);
    }
    ASSERT_GE(zoneSide.size(), 3u);
    EXPECT_EQ(zoneSide.front(), "zone:TriggerEnter:mover");
    EXPECT_EQ(zoneSide.back(), "zone:TriggerExit:mover");
    // Skips the first and last entries, which are the enter and the exit checked above.
    for (std::size_t i = 1; i + 1 < zoneSide.size(); ++i)
        EXPECT_EQ(zoneSide[i], "zone:TriggerStay:mover");
}

TEST_F(PhysicsTest, CallbacksReachTheBodysObjectWhenTheColliderIsOnAChild) {
    Box("ground", {0, 0}, {10, 1});
    GameObject* car = GameObject::Create("car");
    car->transform().SetPosition({0, 2});
    car->AddComponent<Rigidbody2D>();
    GameObject* bumper = GameObject::Create("bumper", car);
    bumper->transform().SetLocalPosition({0, -0.5f});
    auto& shape = bumper->AddComponent<CircleCollider2D>();
    shape.SetRadius(0.25f);
    ContactProbe& carProbe = Probe(car);
    ContactProbe& bumperProbe = Probe(bumper);
    // The child has no body of its own, so its collider belongs to the nearest one above it, the
    // car's.
    EXPECT_EQ(shape.attachedRigidbody(), car->GetComponent<Rigidbody2D>());
    Frames(90);
    // One contact reaches two objects on this side, the one with the body and the one with the
    // collider, once each.
    EXPECT_EQ(carProbe.collisionEnters, 1);
    EXPECT_EQ(bumperProbe.collisionEnters, 1);
    // The body rests on the child's circle: bumper bottom at the ground's top face.
    EXPECT_NEAR(car->transform().position().y, 0.5f + 0.25f + 0.5f, 0.02f);
}

TEST_F(PhysicsTest, DisablingATouchingColliderDeliversItsExitsAtOnce) {
    GameObject* zone = Box("zone", {0, 0}, {4, 4});
    auto* zoneShape = zone->GetComponent<BoxCollider2D>();
    zoneShape->SetIsTrigger(true);
    GameObject* ball = Ball("ball", {0, 0}, 0.25f);
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    ContactProbe& zoneProbe = Probe(zone);
    ContactProbe& ballProbe = Probe(ball);
    Frames(3);
    ASSERT_EQ(zoneProbe.triggerEnters, 1);

    zoneShape->SetEnabled(false);  // no step needed
    EXPECT_EQ(zoneProbe.triggerExits, 1);
    EXPECT_EQ(ballProbe.triggerExits, 1);
    Frames(3);
    // Both sides must have had the same number of stays, so neither was left out when the pair
    // ended.
    EXPECT_EQ(ballProbe.triggerStays, zoneProbe.triggerStays);
    int stays = ballProbe.triggerStays;
    Frames(3);
    EXPECT_EQ(ballProbe.triggerStays, stays);  // nothing more while disabled

    zoneShape->SetEnabled(true);  // enters again on the next step
    Frames(1);
    EXPECT_EQ(ballProbe.triggerEnters, 2);
}

TEST_F(PhysicsTest, DeactivatingOrDestroyingATouchingObjectDeliversExits) {
    Box("ground", {0, 0}, {10, 1});
    GameObject* crate = Crate("crate", {0, 1});
    // Stacked exactly: the crate spans 0.5 to 1.5, and a ball of radius 0.25 at 1.75 touches its
    // top.
    GameObject* ball = Ball("ball", {0, 1.75f}, 0.25f);
    ContactProbe& crateProbe = Probe(crate);
    ContactProbe& ballProbe = Probe(ball);
    Frames(30);
    ASSERT_EQ(ballProbe.collisionEnters, 1);

    crate->SetActive(false);
    EXPECT_EQ(ballProbe.collisionExits, 1);
    EXPECT_EQ(crateProbe.collisionExits, 2);  // from the ball and the ground
    // No step has run, so the ball still hangs where the crate held it and touches nothing; the
    // pairs must have been removed by the call itself.
    EXPECT_EQ(world().touchingPairCount(), 0u);

    crate->SetActive(true);
    ball->transform().SetPosition({0, 1.75f});
    Frames(30);
    EXPECT_EQ(ballProbe.collisionEnters, 2);
    // Destroying the crate takes its probe with it, so crateProbe must not be read from here on.
    GameObject::DestroyImmediate(crate);
    EXPECT_EQ(ballProbe.collisionExits, 2);
    Frames(60);
    // With its support gone the ball has to fall on to the ground, at 0.5 + 0.25 = 0.75.
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->position().y, 0.75f, 0.02f);
}

TEST_F(PhysicsTest, IgnoredLayerPairDoesNotCollideAndMatrixReadsBack) {
    constexpr int kGround = 9, kGhost = 8;
    Physics::IgnoreLayerCollision(kGhost, kGround);
    // Asked with the layers in the opposite order, because the matrix is symmetric: one call sets
    // both directions.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kGround, kGhost));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kGround, 0));
    // A layer's mask has one bit for each layer it collides with, so ignoring layer 9 clears the
    // bit 1 << 9.
    EXPECT_EQ(Physics::GetLayerCollisionMask(kGhost) & (1 << kGround), 0);
    Box("ground", {0, 0}, {10, 1}, kGround);
    GameObject* ghost = Ball("ghost", {-2, 2}, 0.5f, kGhost);
    GameObject* solid = Ball("solid", {2, 2}, 0.5f, 0);
    ContactProbe& ghostProbe = Probe(ghost);
    Frames(90);
    // In 1.5 s of free fall the ghost drops about 11 units, far below the ground that stops the
    // solid ball.
    EXPECT_LT(ghost->transform().position().y, -2.0f);
    EXPECT_NEAR(solid->transform().position().y, 1.0f, 0.02f);
    EXPECT_EQ(ghostProbe.collisionEnters, 0);

    Physics::IgnoreLayerCollision(kGhost, kGround, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kGhost, kGround));
}

TEST_F(PhysicsTest, ChangingALayerTakesEffectAtOnce) {
    constexpr int kGround = 9, kGhost = 8;
    Physics::IgnoreLayerCollision(kGhost, kGround);
    Box("ground", {0, 0}, {10, 1}, kGround);
    GameObject* ball = Ball("ball", {0, 1.0f}, 0.5f, 0);
    ContactProbe& probe = Probe(ball);
    Frames(60);
    // The ball must be at rest on the ground first, or the exit checked below would prove nothing.
    ASSERT_NEAR(ball->transform().position().y, 1.0f, 0.02f);
    ASSERT_EQ(probe.collisionEnters, 1);

    ball->SetLayer(kGhost);
    // Queries see the new layer before any step.
    EXPECT_EQ(Physics::OverlapCircle({0, 1}, 0.1f, 1 << kGhost), ball->GetComponent<Collider>());
    EXPECT_EQ(Physics::OverlapCircle({0, 1}, 0.1f, 1 << 0), nullptr);
    Frames(1);
    // Unlike a disabled collider, a changed layer ends the contact in the next step.
    EXPECT_EQ(probe.collisionExits, 1);
    // The ball has been resting, perhaps asleep, so it must also be awake again to start falling.
    EXPECT_LT(ball->GetComponent<Rigidbody2D>()->velocity().y, 0.0f);
    Frames(60);
    EXPECT_LT(ball->transform().position().y, -1.0f);

    // And back: a layer that collides again stops the fall on the next contact.
    ball->SetLayer(0);
    ball->transform().SetPosition({0, 1.2f});
    // After a second of falling the ball moves at about 10 units/s, and a change of position does
    // not clear that.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    Frames(60);
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f);
}

TEST_F(PhysicsTest, LayerNumbersOutsideTheRangeAreRejected) {
    // Valid layers are 0 to 31, one for each bit of a mask. The calls try values just past either
    // end and in both argument positions.
    EXPECT_THROW(Physics::IgnoreLayerCollision(32, 0), IndexOutOfRangeException);
    EXPECT_THROW(Physics::GetIgnoreLayerCollision(0, -1), IndexOutOfRangeException);
    EXPECT_THROW(Physics::GetLayerCollisionMask(40), IndexOutOfRangeException);
}

TEST_F(PhysicsTest, CallbackThatDeactivatesTheOtherObjectIsSafe) {
    GameObject* zone = Box("killzone", {0, 0}, {2, 2});
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    ContactProbe& zoneProbe = Probe(zone);
    zoneProbe.onTriggerEnter = [](Collider& other) { other.gameObject().SetActive(false); };
    std::vector<ContactProbe*> probes;
    std::vector<GameObject*> victims;
    for (int i = 0; i < 3; ++i) {
        // The victims start side by side at the same height, so they reach the zone together and
        // several pairs are under delivery when the hook starts deactivating objects.
        GameObject* v = Ball("victim" + std::to_string(i), {0.5f * i - 0.5f, 3.0f}, 0.25f);
        probes.push_back(&Probe(v));
        victims.push_back(v);
    }
    Frames(60);
    for (std::size_t i = 0; i < victims.size(); ++i) {
        EXPECT_FALSE(victims[i]->activeSelf()) << i;
        // The zone's side is called first and ends the pair: the victim, which never got
        // its enter, gets no exit either.
        EXPECT_LE(probes[i]->triggerEnters, 1) << i;
        EXPECT_EQ(probes[i]->triggerExits, probes[i]->triggerEnters) << i;
    }
    EXPECT_EQ(zoneProbe.triggerEnters, 3);
    // Each enter is balanced by an exit although the pair ended inside its own enter callback, and
    // no stay may slip in between.
    EXPECT_EQ(zoneProbe.triggerExits, 3);
    EXPECT_EQ(zoneProbe.triggerStays, 0);
    EXPECT_EQ(world().touchingPairCount(), 0u);
}

TEST_F(PhysicsTest, CallbackThatDestroysOrCreatesBodiesIsSafe) {
    GameObject* ground = Box("ground", {0, 0}, {20, 1});
    ContactProbe& groundProbe = Probe(ground);
    int spawned = 0;
    groundProbe.onCollisionEnter = [&](const Collision& c) {
        GameObject* hit = &c.gameObject();
        // Only bombs react. The pieces land on the same ground and call this hook too, and without
        // the name check they would go on spawning more.
        if (hit->name() == "bomb") {
            GameObject::DestroyImmediate(hit);
            GameObject* piece = Ball("piece" + std::to_string(spawned++), {5, 3}, 0.25f);
            // The new body has to accept an impulse while the contacts of the current step are
            // still being delivered.
            piece->GetComponent<Rigidbody2D>()->AddForce({0, 2}, ForceMode2D::Impulse);
        }
    };
    for (int i = 0; i < 2; ++i) Ball("bomb", {-2.0f + 4.0f * i, 1.2f}, 0.5f);
    // Falls the same 0.2 units as the bombs and so lands along with them. Its own enter must
    // survive their destruction in the middle of the delivery.
    GameObject* witness = Ball("witness", {0, 1.2f}, 0.5f);
    ContactProbe& witnessProbe = Probe(witness);
    Frames(120);
    EXPECT_EQ(spawned, 2);
    // Both bombs share this name, so nothing is found only if both are gone.
    EXPECT_EQ(GameObject::Find("bomb"), nullptr);
    EXPECT_EQ(witnessProbe.collisionEnters, 1);
    EXPECT_NEAR(witness->transform().position().y, 1.0f, 0.02f);
    GameObject* piece = GameObject::Find("piece0");
    ASSERT_NE(piece, nullptr);
    EXPECT_NEAR(piece->transform().position().y, 0.75f, 0.05f);  // landed after its hop
}

TEST_F(PhysicsTest, ChangingTriggerKindEndsThePairAndStartsItAgain) {
    Box("ground", {0, 0}, {10, 1});
    GameObject* crate = Crate("crate", {0, 1});
    ContactProbe& probe = Probe(crate);
    Frames(30);
    ASSERT_EQ(probe.collisionEnters, 1);
    crate->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    // The collision ends inside the call, before a step, so the old kind is closed before the
    // trigger pair can begin.
    EXPECT_EQ(probe.collisionExits, 1);
    Frames(1);
    EXPECT_EQ(probe.triggerEnters, 1);  // now overlapping as a trigger, and falling through
    Frames(60);
    EXPECT_EQ(probe.triggerExits, 1);
    EXPECT_LT(crate->transform().position().y, -1.0f);
}

TEST_F(PhysicsTest, RebuildingATouchingShapeCausesNoSpuriousCallbacks) {
    GameObject* zone = Box("zone", {0, 0}, {4, 4});
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    GameObject* ball = Ball("ball", {0, 0}, 0.25f);
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    ContactProbe& probe = Probe(ball);
    Frames(2);
    ASSERT_EQ(probe.triggerEnters, 1);
    // Changing the size, radius or scale alters the shape of a collider that is being touched. As
    // the two still overlap, it must count as the same contact going on.
    zone->GetComponent<BoxCollider2D>()->SetSize({5, 5});  // still overlapping
    ball->GetComponent<CircleCollider2D>()->SetRadius(0.3f);
    zone->transform().SetLocalScale({1.5f, 1.5f, 1});
    Frames(3);
    EXPECT_EQ(probe.triggerEnters, 1);
    EXPECT_EQ(probe.triggerExits, 0);
    // The scale of 1.5 applies to the offset too, so the zone's centre moves to x = 15 and its
    // near edge to 11.25, far from the ball.
    zone->GetComponent<BoxCollider2D>()->SetOffset({10, 0});  // now apart
    Frames(1);
    EXPECT_EQ(probe.triggerExits, 1);
}

TEST_F(PhysicsTest, MovingStaticTriggerFindsAndLeavesSleepingBodies) {
    Box("ground", {0, 0}, {40, 1});
    GameObject* crate = Crate("crate", {0, 1});
    Frames(120);
    ASSERT_TRUE(crate->GetComponent<Rigidbody2D>()->IsSleeping());
    // Added only once the crate is asleep, so the landing is not counted and the trigger numbers
    // start from zero.
    ContactProbe& probe = Probe(crate);
    GameObject* zone = Box("zone", {10, 1}, {3, 3});
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    Frames(2);
    EXPECT_EQ(probe.triggerEnters, 0);
    // The zone goes from x = 10 to -10 in steps of 1. It is 3 wide and the crate 1, so they
    // overlap only while the centres are less than 2 apart, around the middle of the way.
    for (int i = 0; i < 20; ++i) {  // the zone slides over the crate and beyond it
        zone->transform().Translate({-1, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(probe.triggerEnters, 1);
    EXPECT_EQ(probe.triggerExits, 1);
}

TEST_F(PhysicsTest, StaticCollidersFollowTheirTransform) {
    GameObject* shelf = Box("shelf", {0, 0}, {4, 0.5f});
    GameObject* ball = Ball("ball", {5, 3}, 0.25f);
    Frames(1);
    // The shelf has no body, so the move must carry its static shape along; left at x = 0 it would
    // end at x = 2, and the ball at x = 5 would miss it.
    shelf->transform().SetPosition({5, 0});  // under the falling ball now
    Frames(120);
    EXPECT_NEAR(ball->transform().position().y, 0.25f + 0.25f, 0.02f);
    shelf->transform().SetRotation(90);
    // Turned upright, the 4-unit side reaches from y = -2 to 2. The ball's top is only at 0.75, so
    // the hit at 1.8 can only be the shelf, and it is found without a step.
    EXPECT_NE(Physics::OverlapCircle({5, 1.8f}, 0.05f), nullptr);  // a tall shelf now
}
