/*
 * Checks how a Rigidbody2D moves and how its placement stays in step with its object's transform.
 * A test builds a small scene with the fixture's helpers, changes a body or a transform, runs
 * fixed steps of 1/60 s through Frames, and compares the outcome with motion worked out by hand.
 * Placement flows both ways: a moved transform teleports the body, and the body's own motion is
 * written back to the transform by the step. Impulses change velocity at once while plain forces
 * need a step, so the place of Frames among the checks matters.
 */
#include <cmath>

#include "PhysicsTestSupport.h"

using namespace PhysicsTesting;

namespace {
constexpr float kG = 9.81f;
}

TEST_F(PhysicsTest, FallingBallFollowsGravityStepByStepThenRestsOnTheBox) {
    Box("ground", {0, 0}, {10, 1});  // top face at y = 0.5
    GameObject* ball = Ball("ball", {0, 3}, 0.5f);
    auto* body = ball->GetComponent<Rigidbody2D>();

    // Ten steps give v = -9.81 * 10 / 60 = -1.635 and y = 3 - 9.81 / 3600 * 55 = 2.85, where 55 is
    // 10 * 11 / 2. The ball is still in free fall here, so the closed form holds.
    Frames(10);
    // Semi-implicit Euler at the runtime's fixed step: v_n = -g n dt, y_n = y0 - g dt^2 n(n+1)/2.
    float dt = static_cast<float>(kStep);
    EXPECT_NEAR(body->velocity().y, -kG * 10 * dt, 1e-3f);
    EXPECT_NEAR(body->position().y, 3 - kG * dt * dt * 55, 1e-3f);
    EXPECT_FLOAT_EQ(ball->transform().position().y, body->position().y);

    // The 2-unit drop takes about 0.64 s, or 38 steps. The rest of the 180 steps lets the ball
    // settle and lie still long enough for Box2D to put it to sleep.
    Frames(170);
    EXPECT_NEAR(body->position().y, 1.0f, 0.02f);  // radius above the top face
    EXPECT_NEAR(body->position().x, 0.0f, 1e-3f);
    EXPECT_LT(body->velocity().magnitude(), 0.05f);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f);
}

TEST_F(PhysicsTest, GravityCanBeChangedAndScaledPerBody) {
    Physics::SetGravity({0, -20});
    EXPECT_EQ(Physics::gravity(), (Vector2{0, -20}));
    GameObject* a = Ball("a", {0, 10});
    GameObject* b = Ball("b", {5, 10});
    // Only b is scaled, so after half a second a falls at 10 units/s and b at 5. They start 5
    // units apart with nothing below them, so no contact disturbs the speeds.
    b->GetComponent<Rigidbody2D>()->SetGravityScale(0.5f);
    Frames(30);
    float dt = static_cast<float>(kStep);
    EXPECT_NEAR(a->GetComponent<Rigidbody2D>()->velocity().y, -20 * 30 * dt, 1e-3f);
    EXPECT_NEAR(b->GetComponent<Rigidbody2D>()->velocity().y, -10 * 30 * dt, 1e-3f);
}

// Pairs a force mode with the speed it must give: 10 / 2 / 60 = 0.083 for a force spread over one
// step, 10 / 2 = 5 for an impulse.
struct ForceCase {
    ForceMode2D mode;
    float expectedSpeed;  // after one step, for 10 N on 2 kg
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ForceActsOverOneStepImpulseAtOnce) {
    GameObject* crate = Crate("crate", {0, 0});
    auto* body = crate->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    // The mass has to be set before AddForce, because an impulse is divided by the mass at the
    // moment of the call.
    body->SetMass(2);
    body->AddForce({10, 0}, GetParam().mode);
    Frames(1);
    EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-4f);
    Frames(1);  // nothing more was added: the speed holds
    EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode2D::Force, 10.0f / 2.0f / 60.0f},
                                           ForceCase{ForceMode2D::Impulse, 10.0f / 2.0f}));

TEST_F(PhysicsTest, MassStaysAsSetWhateverTheCollidersSize) {
    GameObject* crate = Crate("crate", {0, 0}, {1, 1});
    auto* body = crate->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetMass(4);
    // Box2D can derive a body's mass from the area of its shapes, so resizing a collider or adding
    // one is where an explicitly set mass could get lost.
    crate->GetComponent<BoxCollider2D>()->SetSize({3, 2});
    crate->AddComponent<CircleCollider2D>().SetRadius(2);  // a second shape adds no mass
    // No step runs before the check: the impulse changes the velocity directly, and 8 / 4 = 2
    // holds only if the mass is still 4.
    body->AddForce({8, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(body->mass(), 4.0f);
}

TEST_F(PhysicsTest, FrozenRotationKeepsAngularVelocityAtZero) {
    Box("ground", {0, 0}, {10, 1});
    GameObject* crate = Crate("crate", {0, 2});
    auto* body = crate->GetComponent<Rigidbody2D>();
    body->SetConstraints(RigidbodyConstraints2D::FreezePositionX);
    // Adds its flag to the constraints already set instead of replacing them, which the comparison
    // with both flags proves.
    body->SetFreezeRotation(true);
    EXPECT_EQ(body->constraints(),
              RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    body->SetAngularVelocity(90);  // ignored by the step
    body->AddTorque(50, ForceMode2D::Impulse);
    // The point lies (0.5, 0.5) from the crate's centre, so the downward push has a turning moment
    // of 0.5 * -30 = -15 that the freeze must cancel.
    body->AddForceAtPosition({0, -30}, {0.5f, 2.5f}, ForceMode2D::Impulse);  // off-centre
    // Checked after each step and not just at the end, because the crate hits the ground on the
    // way and a spin lasting a single step would otherwise go unnoticed.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        ASSERT_EQ(body->angularVelocity(), 0.0f) << "step " << i;
    }
    EXPECT_EQ(body->rotation(), 0.0f);
    EXPECT_EQ(crate->transform().rotation(), 0.0f);
    EXPECT_NEAR(body->position().x, 0.0f, 1e-5f);  // the x freeze holds as well

    body->SetFreezeRotation(false);  // only the rotation flag goes
    EXPECT_EQ(body->constraints(), RigidbodyConstraints2D::FreezePositionX);
    body->AddTorque(5, ForceMode2D::Impulse);
    Frames(1);
    // The bound is loose on purpose: the crate now lies on the ground, and that contact takes away
    // part of the spin the torque gives.
    EXPECT_GT(body->angularVelocity(), 1.0f);
}

TEST_F(PhysicsTest, AngularVelocityIsInDegreesAndTorqueTurnsCounterclockwise) {
    GameObject* crate = Crate("crate", {0, 0});
    auto* body = crate->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    // Bodies start with some angular drag, which would slow the turn; without it, 60 steps at 90
    // degrees per second make exactly a quarter turn.
    body->SetAngularDrag(0);
    body->SetAngularVelocity(90);
    Frames(60);
    EXPECT_NEAR(body->rotation(), 90.0f, 0.01f);
    EXPECT_NEAR(crate->transform().rotation(), 90.0f, 0.01f);
    float before = body->angularVelocity();
    // Inertia 1/6 turns an impulse of 1 into 6 rad/s, about 343.8 degrees per second. The
    // difference from the earlier value is compared because the crate is already spinning.
    body->AddTorque(1, ForceMode2D::Impulse);
    // Angular impulse / inertia, with a 1 kg unit box's inertia of 1/6.
    EXPECT_NEAR(body->angularVelocity() - before, 6.0f * 180.0f / 3.14159265f, 0.01f);
}

TEST_F(PhysicsTest, MovingATransformTeleportsItsBody) {
    GameObject* crate = Crate("crate", {0, 0});
    auto* body = crate->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    // Lets the body take part in the simulation at its first place, so that what follows is a move
    // of a live body and not its initial placement.
    Frames(2);
    crate->transform().SetPosition({5, 7, 3});
    crate->transform().SetRotation(30);
    // Queries see the new place at once; the body's own placement follows.
    Collider* found = Physics::OverlapCircle({5, 7}, 0.1f);
    EXPECT_EQ(found, crate->GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 0.1f), nullptr);
    Frames(1);
    EXPECT_NEAR(body->position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(body->position().y, 7.0f, 1e-5f);
    EXPECT_NEAR(body->rotation(), 30.0f, 1e-4f);
    EXPECT_FLOAT_EQ(crate->transform().position().z, 3.0f);  // depth is kept
}

TEST_F(PhysicsTest, TeleportOfAParentMovesTheBodyOnItsChild) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = Crate("child", {1, 0});
    child->SetParent(root);
    child->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Frames(1);
    // Only the root's transform is touched. The child's local position stays 1, so its world
    // position becomes 10 + 1 = 11, and the body must notice a change made further up the
    // hierarchy.
    root->transform().SetPosition({10, 0});
    Frames(1);
    EXPECT_NEAR(child->GetComponent<Rigidbody2D>()->position().x, 11.0f, 1e-4f);
    EXPECT_NEAR(child->transform().position().x, 11.0f, 1e-4f);
}

TEST_F(PhysicsTest, BodyPositionSetDirectlyReachesTheTransformAfterTheStep) {
    GameObject* crate = Crate("crate", {0, 0});
    auto* body = crate->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    // The reverse of a transform teleport: the body reports the new place straight away, but the
    // transform is only brought up to date by the next step.
    body->SetPosition({3, 4});
    body->SetRotation(45);
    EXPECT_EQ(body->position(), (Vector2{3, 4}));
    Frames(1);
    EXPECT_NEAR(crate->transform().position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(crate->transform().position().y, 4.0f, 1e-5f);
    EXPECT_NEAR(crate->transform().rotation(), 45.0f, 1e-4f);
}

TEST_F(PhysicsTest, KinematicMovePositionArrivesInOneStepAndKeepsItsVelocity) {
    GameObject* mover = Crate("mover", {0, 0});
    auto* body = mover->GetComponent<Rigidbody2D>();
    body->SetIsKinematic(true);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    body->MovePosition({0.5f, 1.0f});  // Box2D moves a body at most 2 units a step
    Frames(1);
    EXPECT_NEAR(body->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(body->position().y, 1.0f, 1e-4f);
    // Covering the distance in 1/60 s takes about 67 units/s, yet the body must report its own
    // velocity of zero afterwards.
    EXPECT_EQ(body->velocity(), (Vector2{0, 0}));
    // Further steps would carry the body on if the speed used for the move were left in place.
    Frames(5);
    EXPECT_NEAR(body->position().x, 0.5f, 1e-4f);  // kinematic: no gravity, no drift
}

TEST_F(PhysicsTest, KinematicBodyPushesDynamicOnesButIgnoresGravity) {
    GameObject* pusher = Crate("pusher", {-2, 0});
    auto* kinematic = pusher->GetComponent<Rigidbody2D>();
    kinematic->SetBodyType(RigidbodyType2D::Kinematic);
    kinematic->SetVelocity({3, 0});
    GameObject* crate = Crate("crate", {0, 0});
    crate->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    // The gap between the two boxes is 1 unit, which the pusher closes in 20 steps at 3 units/s.
    // The other 40 steps push the crate about 2 units, well past the bound of 1.
    Frames(60);
    EXPECT_NEAR(kinematic->position().y, 0.0f, 1e-5f);
    // Hitting the crate must not slow the pusher, since contacts do not change a kinematic body's
    // velocity.
    EXPECT_NEAR(kinematic->velocity().x, 3.0f, 1e-5f);
    EXPECT_GT(crate->GetComponent<Rigidbody2D>()->position().x, 1.0f);
}

TEST_F(PhysicsTest, DeactivatedBodyLeavesTheSimulationAndComesBackWithItsState) {
    GameObject* crate = Crate("crate", {0, 0});
    auto* body = crate->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetDrag(0);
    body->SetVelocity({6, 0});
    Frames(10);
    Vector2 before = body->position();
    crate->SetActive(false);
    EXPECT_FALSE(body->isSimulating());
    EXPECT_EQ(Physics::OverlapCircle(before, 0.1f), nullptr);
    // At 6 units/s, 30 simulated steps would move the crate 3 units, so an unchanged position
    // shows it is really out of the simulation.
    Frames(30);
    EXPECT_EQ(body->position(), before);
    crate->SetActive(true);
    EXPECT_TRUE(body->isSimulating());
    EXPECT_NEAR(body->velocity().x, 6.0f, 1e-5f);
    Frames(10);
    // Ten steps at 6 units/s make 1 unit, counted from where the crate stopped; the time it was
    // inactive adds nothing.
    EXPECT_NEAR(body->position().x, before.x + 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, DeactivatedBodyStopsCollidingAndResumes) {
    Box("ground", {0, 0}, {20, 1});
    GameObject* crate = Crate("crate", {0, 1});
    Frames(60);  // resting on the ground
    crate->SetActive(false);
    GameObject* first = Ball("first", {0, 4}, 0.25f);
    Frames(90);
    // It fell through the crate's place onto the ground.
    EXPECT_NEAR(first->GetComponent<Rigidbody2D>()->position().y, 0.75f, 0.02f);
    // The first ball lies at y = 0.75, inside the space from 0.5 to 1.5 that the crate fills. It
    // has to go before the crate returns, or the two would push each other apart.
    first->SetActive(false);

    crate->SetActive(true);
    GameObject* second = Ball("second", {0, 4}, 0.25f);
    Frames(90);
    EXPECT_NEAR(crate->GetComponent<Rigidbody2D>()->position().y, 1.0f, 0.02f);
    // The crate's top is at 1.5 again, so a ball of radius 0.25 rests at 1.75, not at the 0.75 it
    // reaches on bare ground.
    EXPECT_NEAR(second->GetComponent<Rigidbody2D>()->position().y, 1.75f, 0.03f);
}

TEST_F(PhysicsTest, NotSimulatedBodyIsOutOfTheWorldWhileItsObjectStaysActive) {
    GameObject* crate = Crate("crate", {0, 0});
    auto* body = crate->GetComponent<Rigidbody2D>();
    body->SetSimulated(false);
    Frames(10);
    EXPECT_EQ(body->position(), (Vector2{0, 0}));
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 0.1f), nullptr);
    body->SetSimulated(true);
    // Ten steps of gravity drop the body by about 0.15, enough to pass the bound of -0.1.
    Frames(10);
    EXPECT_LT(body->position().y, -0.1f);
}

TEST_F(PhysicsTest, PropertiesSetOnANeverActiveObjectApplyWhenItWakes) {
    GameObject* pooled = GameObject::Create("pooled");
    // The object goes inactive before it gets any component, so the values set below must be held
    // by the component and handed over on activation.
    pooled->SetActive(false);
    auto& body = pooled->AddComponent<Rigidbody2D>();
    pooled->AddComponent<CircleCollider2D>();
    body.SetGravityScale(0);
    body.SetVelocity({2, 0});
    body.SetAngularVelocity(30);
    pooled->transform().SetPosition({3, 1});
    EXPECT_EQ(body.velocity(), (Vector2{2, 0}));
    EXPECT_FALSE(body.isSimulating());
    pooled->SetActive(true);
    Frames(1);
    EXPECT_NEAR(body.position().x, 3.0f + 2.0f / 60.0f, 1e-4f);
    // Box2D damps by 1 / (1 + drag * dt). With a drag of 0.05, one step turns 30 into 29.975, and
    // the tolerance of 0.01 is tight enough to tell that from no drag.
    EXPECT_NEAR(body.angularVelocity(), 30.0f * (1.0f / (1.0f + 0.05f / 60.0f)), 1e-2f);
}

TEST_F(PhysicsTest, SleepAndWakeUp) {
    GameObject* crate = Crate("crate", {0, 0});
    auto* body = crate->GetComponent<Rigidbody2D>();
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    Frames(5);
    EXPECT_EQ(body->position(), (Vector2{0, 0}));  // asleep: gravity waits
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
    Frames(5);
    EXPECT_LT(body->position().y, 0.0f);
}
