/*
 * Tests how bullet kinds get from JSON text into the static table BulletsConfig::bulletTypes, and
 * how GetBullet reads them back by name. One test activates the component with its built-in asset
 * and compares the resulting kinds with each other. The other two work on an inactive object and
 * hand their own text to LoadBullets, one to see the defaults of omitted fields, the other to see
 * how bad text is refused. As the table is static, it is shared by the tests, and the fixture
 * empties it after each of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "WorldTestSupport.h"
#include "gameplay/world/BulletConfig.h"
#include "gameplay/world/BulletsConfig.h"
#include "platform/core/Exceptions.h"

using Product::BulletConfig;
using Product::BulletsConfig;
using Product::Gameplay::Bullet;
using Product::Gameplay::ObstacleType;

namespace {

class BulletsConfigTest : public WorldTesting::WorldTest {
protected:
    // The table belongs to the class and outlives the component, so bullets left here would still
    // be found by GetBullet in the next test.
    ~BulletsConfigTest() override { BulletsConfig::bulletTypes.clear(); }
    // Loads the text on a component that is still inactive and returns the message of the
    // resulting FormatException. Any other exception type passes through and fails the calling
    // test. The file name given here is the prefix the expected messages start with.
    std::string FailureOf(const std::string& text) {
        BulletsConfig& config = Inactive("Bullets")->AddComponent<BulletsConfig>();
        try {
            config.LoadBullets(text, "weapons/bullets.json");
        } catch (const Platform::FormatException& failure) {
            return failure.what();
        }
        // ADD_FAILURE records the failure and carries on, which FAIL cannot do in a function that
        // returns a value. The empty string returned next contains none of the expected messages,
        // so the caller's check fails as well and shows which text was accepted.
        ADD_FAILURE() << "no FormatException";
        return {};
    }
};

// A bare field without outer braces or a trailing comma, to be spliced into a bullet object. The
// callers add the separators themselves.
constexpr const char* kImage =
    R"("image": {"type": "circle", "center": [0, 0], "radius": 0.1, "color": "#ffffff"})";

TEST_F(BulletsConfigTest, TheBuiltInBulletsDifferInKind) {
    Thing("Bullets")->AddComponent<BulletsConfig>();
    // A fatal check, because the loop below would pass without testing anything if the table were
    // empty.
    ASSERT_EQ(BulletsConfig::bulletTypes.size(), 7u);
    for (const auto& [name, bullet] : BulletsConfig::bulletTypes) {
        SCOPED_TRACE(name);
        // The map key and the bullet's own name are stored separately and have to agree.
        EXPECT_EQ(bullet.name, name);
        ASSERT_NE(bullet.image, nullptr);
        EXPECT_FALSE(bullet.velocity.empty());
        EXPECT_GT(bullet.bulletRadius, 0);
        EXPECT_TRUE(bullet.explosion.HasEffect());
        EXPECT_GT(bullet.explosion.damagePoints, 0);
        EXPECT_FALSE(bullet.explosion.effects.empty());
        // Bullets damage every kind a run lays out except the inert ones.
        for (ObstacleType type : {ObstacleType::Creature, ObstacleType::BigCreature,
                                  ObstacleType::Sunstone, ObstacleType::Box, ObstacleType::Plank,
                                  ObstacleType::WoodSmallObstacle, ObstacleType::TetrisCross}) {
            EXPECT_TRUE(bullet.explosion.CanDamage(type)) << Zelkor::Utils::EnumText(type);
        }
        EXPECT_FALSE(bullet.explosion.CanDamage(ObstacleType::InertPillarLarge));
    }
    // The plain single shot is the yardstick for the cooldown of the rapid shot and the blast
    // radii of the cannon ball below.
    const BulletConfig& blaster = BulletsConfig::GetBullet("blaster_shot");
    EXPECT_EQ(blaster.velocity.size(), 1u);
    EXPECT_FALSE(blaster.holdToShoot);
    EXPECT_EQ(blaster.physicsType, Bullet::Type::Bullet);

    // The triple and the scatter shot both list several velocities; selectRandomVelocity is what
    // tells them apart.
    const BulletConfig& triple = BulletsConfig::GetBullet("triple_shot");
    EXPECT_EQ(triple.velocity.size(), 3u);
    EXPECT_FALSE(triple.selectRandomVelocity);

    const BulletConfig& scatter = BulletsConfig::GetBullet("scatter_shot");
    EXPECT_GT(scatter.velocity.size(), 2u);
    EXPECT_TRUE(scatter.selectRandomVelocity);

    const BulletConfig& rapid = BulletsConfig::GetBullet("rapid_shot");
    EXPECT_TRUE(rapid.holdToShoot);
    EXPECT_LT(rapid.cooldownTime, blaster.cooldownTime);

    const BulletConfig& disc = BulletsConfig::GetBullet("sun_disc");
    EXPECT_NE(disc.angularVelocity, 0);
    EXPECT_EQ(disc.physicsType, Bullet::Type::Projectile) << "only a free body can turn";

    const BulletConfig& bomb = BulletsConfig::GetBullet("bouncing_bomb");
    EXPECT_EQ(bomb.physicsType, Bullet::Type::Projectile);
    EXPECT_GT(bomb.explodeTimeAfterHit, 0);
    // Looking the type up with at() throws when the conversion is absent, so a missing entry fails
    // the test instead of comparing against a default.
    EXPECT_EQ(bomb.explosion.convertDestroyedTo.at(ObstacleType::Box), ObstacleType::Sunstone);

    const BulletConfig& cannon = BulletsConfig::GetBullet("cannon_ball");
    EXPECT_EQ(cannon.velocity.size(), 1u);
    EXPECT_GT(cannon.explosion.damageRadius, 2 * blaster.explosion.damageRadius);
    EXPECT_GT(cannon.explosion.pushRadius, 2 * blaster.explosion.pushRadius);
    EXPECT_EQ(cannon.explosion.convertDestroyedTo.at(ObstacleType::Box), ObstacleType::Creature);

    // An unknown name is an error for the caller, not a request for some default bullet.
    EXPECT_THROW(BulletsConfig::GetBullet("arrow"), Platform::KeyNotFoundException);
}

TEST_F(BulletsConfigTest, OptionalFieldsTakeTheirDefaults) {
    BulletsConfig& config = Inactive("Bullets")->AddComponent<BulletsConfig>();
    // The two velocities are written differently on purpose: one as an array, the other as an
    // object with x and y. Both forms have to be read, and their order kept, giving {5, 0} and {4,
    // 1}.
    config.LoadBullets(std::string(R"({"bullets": [{"name": "plain", )") + kImage +
                           R"(, "velocity": [[5, 0], {"x": 4, "y": 1}], "explosion": {}}]})",
                       "bullets.json");
    // With the asset name emptied, activation leaves the bullet loaded by hand available to
    // GetBullet. The name has to be cleared before SetActive.
    config.bulletsAsset.clear();
    config.gameObject().SetActive(true);
    const BulletConfig& bullet = BulletsConfig::GetBullet("plain");
    // From here on the expected values are the defaults, since the text gives just the name, the
    // image, the velocities and an empty explosion.
    EXPECT_EQ(bullet.physicsType, Bullet::Type::Bullet);
    EXPECT_EQ(bullet.flyingType, Bullet::Type::Bullet);
    EXPECT_EQ(bullet.velocity, (std::vector<Platform::Vector2>{{5, 0}, {4, 1}}));
    EXPECT_FALSE(bullet.selectRandomVelocity);
    EXPECT_EQ(bullet.angularVelocity, 0);
    EXPECT_EQ(bullet.cooldownTime, 0);
    EXPECT_FALSE(bullet.holdToShoot);
    EXPECT_EQ(bullet.bulletRadius, 0.1f);
    EXPECT_EQ(bullet.scale, 1);
    EXPECT_EQ(bullet.explodeTimeAfterHit, 0);
    EXPECT_EQ(bullet.timeToLive, 1);
    EXPECT_EQ(bullet.color, Platform::Color::White());
    EXPECT_EQ(bullet.explosion.timeToLiveInFrames, 2);
}

TEST_F(BulletsConfigTest, BadFilesAreRefusedNamingTheFileAndField) {
    const std::string image = kImage;
    // Wraps the given fields in one bullet that already has a name and a valid image, so a case is
    // wrong only through its own fields. For example, passing just an explosion yields a bullet
    // without a velocity, which must be reported as bullets[0].velocity: missing. The image is a
    // std::string because two character pointers could not be joined with +.
    auto bullet = [&](const std::string& fields) {
        return R"({"bullets": [{"name": "b", )" + image + ", " + fields + "}]}";
    };
    struct Case {
        std::string text;
        const char* message;
    };
    // Every expected message begins with the file name, and nearly all go on with the path of the
    // field, with indexes counted from 0: the second of two bullets named "b" is reported at
    // bullets[1].name. Where the entry stops after the path, as for holdToShoot, the wording of
    // the reason is left open. The misspelt key "bullet" must be reported as unknown, even though
    // "bullets" is then missing too.
    const Case cases[] = {
        {"{", "weapons/bullets.json"},
        {R"({"bullets": []})", "weapons/bullets.json: bullets: needs at least one bullet"},
        {R"({"bullet": []})", "weapons/bullets.json: bullet: unknown field"},
        {R"({"bullets": [{"name": "b", "velocity": [[1, 0]], "explosion": {}}]})",
         "weapons/bullets.json: bullets[0].image: missing"},
        {bullet(R"("explosion": {})"), "weapons/bullets.json: bullets[0].velocity: missing"},
        {bullet(R"("velocity": [], "explosion": {})"),
         "weapons/bullets.json: bullets[0].velocity: needs at least one velocity"},
        {bullet(R"("velocity": [[1]], "explosion": {})"),
         "weapons/bullets.json: bullets[0].velocity[0]"},
        {bullet(R"("velocity": [[1, 0]])"), "weapons/bullets.json: bullets[0].explosion: missing"},
        {bullet(R"("velocity": [[1, 0]], "explosion": {"damagePoints": -3})"),
         "weapons/bullets.json: bullets[0].explosion.damagePoints: must not be negative"},
        {bullet(R"("velocity": [[1, 0]], "explosion": {}, "physicsType": "Rocket")"),
         "weapons/bullets.json: bullets[0].physicsType: \"Rocket\" is not Bullet, Laser or "
         "Projectile"},
        {bullet(R"("velocity": [[1, 0]], "explosion": {}, "bulletRadius": 0)"),
         "weapons/bullets.json: bullets[0].bulletRadius: must be above 0"},
        {bullet(R"("velocity": [[1, 0]], "explosion": {}, "scale": -1)"),
         "weapons/bullets.json: bullets[0].scale: must be above 0"},
        {bullet(R"("velocity": [[1, 0]], "explosion": {}, "cooldownTime": -0.1)"),
         "weapons/bullets.json: bullets[0].cooldownTime: must not be negative"},
        {bullet(R"("velocity": [[1, 0]], "explosion": {}, "explodeTimeAfterHit": -1)"),
         "weapons/bullets.json: bullets[0].explodeTimeAfterHit: must not be negative"},
        {bullet(R"("velocity": [[1, 0]], "explosion": {}, "holdToShoot": 1)"),
         "weapons/bullets.json: bullets[0].holdToShoot"},
        {bullet(R"("velocity": [[1, 0]], "explosion": {}, "speed": 3)"),
         "weapons/bullets.json: bullets[0].speed: unknown field"},
        {R"({"bullets": [{"name": "", )" + image + R"(, "velocity": [[1, 0]], "explosion": {}}]})",
         "weapons/bullets.json: bullets[0].name: must not be empty"},
        {R"({"bullets": [{"name": "b", "image": {"type": "blob"}, "velocity": [[1, 0]], "explosion": {}}]})",
         "weapons/bullets.json: bullets[0].image"},
        {R"({"bullets": [{"name": "b", )" + image +
             R"(, "velocity": [[1, 0]], "explosion": {}}, {"name": "b", )" + image +
             R"(, "velocity": [[1, 0]], "explosion": {}}]})",
         "weapons/bullets.json: bullets[1].name: \"b\" is listed twice"},
    };
    for (const Case& c : cases) {
        // Adds the JSON text to any failure below, since the cases share the same checks and could
        // not be told apart otherwise.
        SCOPED_TRACE(c.text);
        const std::string message = FailureOf(c.text);
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

}  // namespace
