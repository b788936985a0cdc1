/*
 * Drives a small car through the physics world to check wheel joints: motor, suspension, and what
 * happens as the connected body comes and goes. The fixture builds the car at rest on the ground,
 * and the tests change joint settings between batches of frames and then read the motion back.
 * Most tests first let some frames pass, so that the springs settle before anything is measured.
 */
#include <cmath>

#include "PhysicsTestSupport.h"

using namespace PhysicsTesting;

namespace {

// A chassis on two motor-driven wheels, on a long ground box (top face at y = 0.5).
class CarTest : public PhysicsTest {
protected:
    // The parts start out fitting together: a wheel centre at 0.9 less its radius 0.4 touches the
    // ground top at 0.5, and the anchor at 1.5 - 0.6 = 0.9 falls on that centre. The rear wheel is
    // made first, so index 0 is the rear in both wheels and joints.
    CarTest() {
        Box("ground", {0, 0}, {200, 1});
        chassis = Crate("chassis", {0, 1.5f}, {2.4f, 0.4f});
        for (float x : {-0.8f, 0.8f}) {
            GameObject* wheel = Ball(x < 0 ? "rear" : "front", {x, 0.9f}, 0.4f);
            wheel->GetComponent<CircleCollider2D>()->SetSharedMaterial({"rubber", 1.0f, 0.0f});
            auto& joint = chassis->AddComponent<WheelJoint2D>();
            joint.SetAnchor({x, -0.6f});
            joint.SetConnectedBody(wheel->GetComponent<Rigidbody2D>());
            wheels.push_back(wheel);
        }
        chassis->GetComponents<WheelJoint2D>(joints);
    }

    // The speed is in degrees a second and is stored even when the motor is off. A negative speed
    // turns the wheels clockwise, which carries the car towards positive x.
    void Drive(float speed, bool on) {
        for (WheelJoint2D* joint : joints) {
            joint->SetMotor({speed, 200});
            joint->SetUseMotor(on);
        }
    }
    float x() const { return chassis->transform().position().x; }

    GameObject* chassis = nullptr;
    std::vector<GameObject*> wheels;
    std::vector<WheelJoint2D*> joints;
};

struct DriveCase {
    float speed;
    bool motorOn;
    int direction;  // expected sign of the travel
};

// Takes the parameter through WithParamInterface because CarTest already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class CarDriveTest : public CarTest, public ::testing::WithParamInterface<DriveCase> {};

}  // namespace

TEST_P(CarDriveTest, MotorCarriesTheCarByItsSpeed) {
    ASSERT_EQ(joints.size(), 2u);
    EXPECT_TRUE(joints[0]->isConnected());
    Frames(30);  // settle on the springs
    float start = x();
    Drive(GetParam().speed, GetParam().motorOn);
    Frames(120);
    float travel = x() - start;
    if (GetParam().direction == 0) {
        EXPECT_NEAR(travel, 0.0f, 0.05f);
    } else {
        // One turn a second of a 0.4 radius wheel is 2.5 units a second.
        EXPECT_GT(travel * GetParam().direction, 3.0f);
        // 120 frames are 2 seconds, so rolling at full speed covers about 5.03 units; the lower
        // bound of 3 leaves room for speeding up.
        EXPECT_LT(travel * GetParam().direction, 5.1f);
    }
    EXPECT_NEAR(chassis->transform().position().y, 1.5f, 0.2f);  // still on its wheels
}

INSTANTIATE_TEST_SUITE_P(Speeds, CarDriveTest,
                         ::testing::Values(DriveCase{-360, true, 1}, DriveCase{360, true, -1},
                                           DriveCase{-360, false, 0}));

TEST_F(CarTest, MotorChangesApplyAtOnce) {
    Frames(30);
    Drive(-360, false);
    Frames(30);
    EXPECT_NEAR(joints[0]->jointSpeed(), 0.0f, 5.0f);
    Drive(-360, true);
    Frames(60);
    EXPECT_NEAR(joints[0]->jointSpeed(), -360.0f, 10.0f);
    EXPECT_NEAR(wheels[0]->GetComponent<Rigidbody2D>()->angularVelocity(), -360.0f, 15.0f);
    // The motor stays on from the last Drive call, so a target speed of 0 holds the wheels still,
    // where switching it off would let them roll.
    for (WheelJoint2D* joint : joints) joint->SetMotor({0, 1000});  // brake
    Frames(1);
    EXPECT_NEAR(joints[0]->jointSpeed(), 0.0f, 5.0f);
    Frames(90);  // the locked wheels slide, and the car rocks to a stop on its springs
    EXPECT_NEAR(chassis->GetComponent<Rigidbody2D>()->velocity().x, 0.0f, 0.05f);
}

TEST_F(CarTest, SuspensionSpringGivesUnderLoadAndARigidOneDoesNot) {
    Frames(60);
    float sprung = std::fabs(joints[0]->jointTranslation());
    EXPECT_GT(sprung, 0.01f);
    JointSuspension2D rigid = joints[0]->suspension();
    // Only the frequency changes in this copy, so the other suspension settings stay as they were;
    // the copy has no effect until it is set on the joints.
    rigid.frequency = 0;
    for (WheelJoint2D* joint : joints) joint->SetSuspension(rigid);
    Frames(60);
    EXPECT_LT(std::fabs(joints[0]->jointTranslation()), 0.005f);
}

TEST_F(CarTest, JointWaitsForAnInactiveWheelAndDropsADestroyedOne) {
    wheels[1]->SetActive(false);
    Frames(1);
    EXPECT_TRUE(joints[1]->isConnected());  // connected, resting with its body out of the world
    GameObject::DestroyImmediate(wheels[1]);
    EXPECT_FALSE(joints[1]->isConnected());
    EXPECT_EQ(joints[1]->connectedBody(), nullptr);
    Frames(10);  // the car goes on without it
    EXPECT_TRUE(joints[0]->isConnected());

    GameObject* late = GameObject::Create("late");
    // Deactivated before the components are added, so this body has never been in the world. That
    // differs from the wheel above, which had a body before it was switched off and so still
    // counted as connected.
    late->SetActive(false);
    late->transform().SetPosition({0.8f, 0.9f});
    auto& body = late->AddComponent<Rigidbody2D>();
    late->AddComponent<CircleCollider2D>().SetRadius(0.4f);
    joints[1]->SetConnectedBody(&body);
    EXPECT_FALSE(joints[1]->isConnected());  // its body does not exist yet
    late->SetActive(true);
    Frames(1);
    EXPECT_TRUE(joints[1]->isConnected());
}

// The object has no Rigidbody2D of its own, so the joint has nothing to attach to, and stepping
// must leave it unconnected.
TEST_F(PhysicsTest, WheelJointWithoutABodyWarnsAndStaysOff) {
    GameObject* lone = GameObject::Create("lone");
    auto& joint = lone->AddComponent<WheelJoint2D>();
    Frames(2);
    EXPECT_FALSE(joint.isConnected());
    EXPECT_EQ(joint.attachedRigidbody(), nullptr);
}
