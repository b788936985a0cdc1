/*
 * Follows a bullet from the weapon that fires it to its return to the pool. A weapon names a
 * bullet kind, the kind is looked up in the shared bullet table, and its config sets up a pooled
 * bullet's body, collider and sprite. From there the bullet flies until it hits something and
 * explodes, at once or after a delay, or until its time to live runs out. The tests register their
 * own kinds, fire them and step frames, reading the bullet's state, the active objects of the
 * pools and the count of sounds played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "WeaponsTestSupport.h"
#include "audio/AudioClipLibrary.h"
#include "gameplay/world/Bullet.h"
#include "gameplay/world/BulletConfig.h"
#include "gameplay/world/BulletsConfig.h"
#include "gameplay/world/Weapon.h"
#include "platform/core/Exceptions.h"
#include "platform/physics/RigidbodyConstraints2D.h"
#include "platform/render/Shape.h"
#include "platform/time/Time.h"

using Platform::Vector2;
using Product::BulletConfig;
using Product::BulletsConfig;
using Product::Gameplay::Bullet;
using WeaponsTesting::ObstacleType;
using WeaponsTesting::TestObstacle;

namespace {

class BulletTest : public WeaponsTesting::WeaponsWorld {
protected:
    // The table is static and outlives each test, so it is emptied before and after to keep kinds
    // from leaking between tests.
    BulletTest() { BulletsConfig::bulletTypes.clear(); }
    ~BulletTest() override { BulletsConfig::bulletTypes.clear(); }

    // A straight shot that explodes on its first hit into a small blast.
    static BulletConfig Shot(const std::string& name, std::vector<Vector2> velocities) {
        BulletConfig config;
        config.name = name;
        config.image = Platform::Sprite::FromShape(
            Platform::Shape().Add(Platform::Shape::Circle({0, 0}, 0.1f, Platform::Color::White())));
        config.velocity = std::move(velocities);
        config.explosion.damageRadius = 0.4f;
        config.explosion.damagePoints = 10;
        config.explosion.canDamage = ObstacleType::Everything;
        config.explosion.explosionSound = Zelkor::Audio::AudioClipLibrary::Adjustable("explosion");
        return config;
    }
    // Bullets point at the table's entry, not at a copy, so the returned reference is the one to
    // fire with and compare against. Registering a name again overwrites that entry in place.
    const BulletConfig& Register(BulletConfig config) {
        // Copied first, because the config is moved from on the next line.
        const std::string name = config.name;
        BulletsConfig::bulletTypes[name] = std::move(config);
        return BulletsConfig::bulletTypes.at(name);
    }
    static Product::Weapon WeaponFiring(const std::string& bullet) {
        Product::Weapon weapon;
        weapon.name = "test";
        weapon.slotName = "weapon_test";
        weapon.bullet = bullet;
        weapon.shotSound = Zelkor::Audio::AudioClipLibrary::Adjustable("shot_bullet");
        return weapon;
    }
    // Fires without a weapon: no table lookup and no shot sound. The values are in the order
    // Activate() reads them: position, config, velocity.
    Bullet* Fire(const BulletConfig& config, Vector2 position, Vector2 velocity) {
        return game->bulletsPool->Borrow<Bullet>({position, &config, velocity});
    }
    std::vector<Bullet*> Flying() const { return ActiveComponents<Bullet>(game->bulletsPool); }
    // Frames until `done` holds (at most `limit`); the frames it took.
    template <class Done>
    int FramesUntil(Done done, int limit = 600) {
        // The condition is tested before each frame, so one that already holds takes 0 frames.
        // Running out of frames records a failure but does not stop the test.
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            Frames(1);
        }
        ADD_FAILURE() << "did not happen within " << limit << " frames";
        return limit;
    }
};

TEST_F(BulletTest, AWeaponFiresOneBulletPerVelocityOrOneAtRandomAndOneShotSound) {
    const BulletConfig& spread = Register(Shot("spread", {{10, 2}, {10, 0}, {10, -2}}));
    Bullet::SpawnBullets({1, 2}, WeaponFiring("spread"));

    std::vector<Bullet*> bullets = Flying();
    ASSERT_EQ(bullets.size(), 3u);
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bullets[i]->state, Bullet::State::Flying);
        EXPECT_EQ(bullets[i]->config, &spread);
        // Bullets come out in the order of the config's velocities, which lets the index match
        // them up.
        EXPECT_EQ(bullets[i]->body->velocity(), spread.velocity[i]);
        EXPECT_EQ(bullets[i]->transform().position(), Platform::Vector3(1, 2, 0));
    }
    // One sound for the whole shot, not one for each of the three bullets.
    EXPECT_EQ(Played("shot_bullet"), 1);

    // A random pick: one bullet a shot, always one of the velocities, not always the same.
    BulletConfig scatter = Shot("scatter", {{10, 3}, {10, 0}, {10, -3}});
    scatter.selectRandomVelocity = true;
    const BulletConfig& registered = Register(std::move(scatter));
    std::set<float> seen;
    for (int shot = 0; shot < 30; ++shot) {
        // Clears the previous shot, so that the count below is this shot's alone.
        game->bulletsPool->ReturnAll();
        Bullet::SpawnBullets({0, 0}, WeaponFiring("scatter"));
        bullets = Flying();
        ASSERT_EQ(bullets.size(), 1u);
        const Vector2 velocity = bullets[0]->body->velocity();
        EXPECT_NE(std::find(registered.velocity.begin(), registered.velocity.end(), velocity),
                  registered.velocity.end());
        // The y values 3, 0 and -3 differ, so y alone identifies the velocity picked.
        seen.insert(velocity.y);
    }
    EXPECT_GT(seen.size(), 1u);
    // One for the spread shot plus 30 for the scatter shots.
    EXPECT_EQ(Played("shot_bullet"), 31);

    EXPECT_THROW(Bullet::SpawnBullets({0, 0}, WeaponFiring("missing")),
                 Platform::KeyNotFoundException);
}

TEST_F(BulletTest, ActivationSetsUpTheBodyAndHitCircleForItsKind) {
    struct Case {
        const char* name;
        Bullet::Type physicsType;
        float explodeTimeAfterHit;
        float gravityScale;
        bool trigger;
        bool rotationFrozen;
    };
    // Only a straight shot that explodes on hit gets a trigger collider; falling or delayed ones
    // need a solid one to bounce. Gravity and free rotation depend on the projectile type alone,
    // not on the delay.
    const Case cases[] = {
        {"straight, explodes on hit", Bullet::Type::Bullet, 0, 0, true, true},
        {"laser, explodes on hit", Bullet::Type::Laser, 0, 0, true, true},
        {"straight, explodes later", Bullet::Type::Bullet, 0.5f, 0, false, true},
        {"projectile", Bullet::Type::Projectile, 0, 1, false, false},
        {"projectile, explodes later", Bullet::Type::Projectile, 0.5f, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BulletConfig config = Shot(c.name, {{3, 4}});
        config.physicsType = c.physicsType;
        config.explodeTimeAfterHit = c.explodeTimeAfterHit;
        config.bulletRadius = 0.2f;
        config.scale = 1.5f;
        config.color = Platform::Color(1, 0, 0, 0.5f);
        const BulletConfig& registered = Register(std::move(config));

        // Borrowed without values, so that Activate() can be called by hand, first with wrong
        // lists and then with the right one.
        Platform::GameObject* object = game->bulletsPool->BorrowGameObject();
        object->SetActive(true);
        Bullet* bullet = object->GetComponent<Bullet>();
        // The config and the velocity are missing.
        EXPECT_THROW(bullet->Activate(std::vector<std::any>{Vector2{2, -1}}),
                     Platform::IndexOutOfRangeException);
        // The second value is an int where a config pointer is expected.
        EXPECT_THROW(bullet->Activate(std::vector<std::any>{Vector2{2, -1}, 1, Vector2{3, 4}}),
                     Platform::InvalidCastException);
        // Other constraints of the body stay as they were.
        bullet->body->SetConstraints(Platform::RigidbodyConstraints2D::FreezePositionY);
        // The result matches the number of values handed over.
        EXPECT_EQ(
            bullet->Activate(std::vector<std::any>{Vector2{2, -1}, &registered, Vector2{3, 4}}), 3);

        EXPECT_EQ(bullet->state, Bullet::State::Flying);
        EXPECT_EQ(bullet->body->gravityScale(), c.gravityScale);
        EXPECT_EQ(bullet->hitCollider->isTrigger(), c.trigger);
        EXPECT_EQ(bullet->body->freezeRotation(), c.rotationFrozen);
        // Freezing or freeing the rotation must change only its own flag.
        EXPECT_TRUE(Platform::HasFlag(bullet->body->constraints(),
                                      Platform::RigidbodyConstraints2D::FreezePositionY));
        EXPECT_EQ(bullet->body->velocity(), Vector2(3, 4));
        EXPECT_TRUE(bullet->hitCollider->enabled());
        EXPECT_EQ(bullet->hitCollider->radius(), 0.2f);
        EXPECT_EQ(bullet->transform().position(), Platform::Vector3(2, -1, 0));
        EXPECT_EQ(bullet->transform().localScale(), Platform::Vector3(1.5f, 1.5f, 1.5f));
        EXPECT_EQ(bullet->spriteComponent->sprite(), registered.image);
        EXPECT_EQ(bullet->spriteComponent->color(), registered.color);
        // Not turned towards (3, 4), which would be about 53 degrees, even for the projectiles:
        // facing the velocity depends on flyingType, which these configs leave alone.
        EXPECT_EQ(bullet->transform().rotation(), 0);
        // Returning also resets the state, and frees the object for the next case.
        bullet->ReturnSelf();
        EXPECT_EQ(bullet->state, Bullet::State::Destroyed);
        EXPECT_FALSE(object->activeSelf());
    }
}

TEST_F(BulletTest, AProjectileFacesItsVelocityUnlessItSpins) {
    BulletConfig arc = Shot("arc", {{5, 5}});
    arc.physicsType = Bullet::Type::Projectile;
    arc.flyingType = Bullet::Type::Projectile;
    // No time to live, so the bullet is still flying after the second of frames below.
    arc.timeToLive = 0;
    const BulletConfig& arcConfig = Register(std::move(arc));
    Bullet* bullet = Fire(arcConfig, {0, 0}, {5, 5});
    EXPECT_EQ(bullet->flyingType, Bullet::Type::Projectile);
    EXPECT_NEAR(bullet->transform().rotation(), 45, 1e-4);
    Frames(60);
    // Falling by now: the nose points down along the velocity.
    const Vector2 velocity = bullet->body->velocity();
    // Makes sure the bullet is past the top of its arc; otherwise the check would not cover a nose
    // pointing down.
    ASSERT_LT(velocity.y, 0);
    EXPECT_NEAR(bullet->body->rotation(),
                std::atan2(velocity.y, velocity.x) * 180 / std::numbers::pi_v<float>, 2);

    // A spinning one keeps its spin instead, every time it is fired.
    BulletConfig disc = Shot("disc", {{6, 0}});
    disc.physicsType = Bullet::Type::Projectile;
    disc.flyingType = Bullet::Type::Projectile;
    // A spin overrides the flying type: the bullet gets Type::Bullet, so nothing turns it back
    // towards its velocity.
    disc.angularVelocity = -360;
    disc.timeToLive = 0;
    const BulletConfig& discConfig = Register(std::move(disc));
    BulletConfig straightShot = Shot("straight", {{6, 0}});
    const BulletConfig& straightConfig = Register(std::move(straightShot));
    Platform::GameObject* object = game->bulletsPool->BorrowGameObject();
    object->SetActive(true);
    Bullet* spinning = object->GetComponent<Bullet>();
    // The second round activates a bullet that has already spun, so leftover rotation from the
    // first would show.
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot);
        // The pooled bullet flew a straight shot before, with its rotation held.
        spinning->Activate(std::vector<std::any>{Vector2{0, 5}, &straightConfig, Vector2{6, 0}});
        EXPECT_TRUE(spinning->body->freezeRotation());
        Frames(1);
        // Has to free the rotation that the straight shot froze, or the spin would not turn the
        // body.
        spinning->Activate(std::vector<std::any>{Vector2{0, 5}, &discConfig, Vector2{6, 0}});
        EXPECT_EQ(spinning->flyingType, Bullet::Type::Bullet);
        // Each activation starts from rotation 0, whatever the last flight left.
        EXPECT_EQ(spinning->transform().rotation(), 0);
        Frames(15);
        EXPECT_NEAR(spinning->body->angularVelocity(), -360, 10) << "angular drag only";
        // 15 frames are a quarter of a second: -360 x 0.25 = -90 degrees.
        EXPECT_NEAR(spinning->body->rotation(), -90, 3);
    }
    spinning->ReturnSelf();
    // The shared config is left as authored.
    EXPECT_EQ(discConfig.flyingType, Bullet::Type::Projectile);

    // A shot that does not fall cannot turn: its spin stops with its rotation frozen.
    BulletConfig blade = Shot("blade", {{6, 0}});
    blade.angularVelocity = -360;
    blade.timeToLive = 0;
    const BulletConfig& bladeConfig = Register(std::move(blade));
    // No gravity acts on a straight shot, so it should keep its starting height of 8.
    Bullet* straight = Fire(bladeConfig, {0, 8}, {6, 0});
    EXPECT_EQ(straight->flyingType, Bullet::Type::Bullet);
    Frames(15);
    EXPECT_NEAR(straight->transform().rotation(), 0, 1e-3);
    EXPECT_NEAR(straight->transform().position().y, 8, 1e-4) << "flies straight";
}

TEST_F(BulletTest, AZoneDoesNotStopABulletAnObstacleTurnsItIntoItsExplosion) {
    ObstacleKind(ObstacleType::Box, 30);
    TestObstacle* box = Place(game->obstaclesPool, ObstacleType::Box, {4, 0});
    Platform::GameObject* zone = Wall("Zone", {1.5f, 0, 0}, {0.5f, 4}, WeaponsTesting::kZoneLayer);
    zone->SetTag("Zone");
    // Wall() gives a collider that would block the bullet; as a trigger it only reports the
    // overlap.
    zone->GetComponent<Platform::BoxCollider2D>()->SetIsTrigger(true);

    const BulletConfig& shot = Register(Shot("shot", {{10, 0}}));
    Bullet* bullet = Fire(shot, {0, 0}, {10, 0});
    // At 10 units a second, 20 frames cover about 3.3 units, past the zone's far edge at 1.75.
    Frames(20);  // through the zone, not yet at the box
    EXPECT_EQ(bullet->state, Bullet::State::Flying);
    EXPECT_GT(bullet->transform().position().x, 2.5f);

    FramesUntil([&] { return !bullet->gameObject().activeSelf(); });
    EXPECT_EQ(bullet->state, Bullet::State::Destroyed);
    std::vector<Product::Gameplay::Explosion*> blasts =
        ActiveComponents<Product::Gameplay::Explosion>(game->explosionPool);
    ASSERT_EQ(blasts.size(), 1u);
    // The blast uses the explosion settings inside the registered config, not a copy of them.
    EXPECT_EQ(blasts[0]->config, &shot.explosion);
    EXPECT_NEAR(blasts[0]->transform().position().x, 3.5f, 0.3f);
    // The blast deals its damage in the frames after it appears.
    Frames(2);
    // Exactly one hit, with the 10 damage points set in Shot().
    EXPECT_EQ(box->hitsTaken, std::vector<int>{10});
    EXPECT_EQ(Played("explosion"), 1);
}

TEST_F(BulletTest, ABulletThatHitsLaterBouncesAndFallsThenExplodesOnce) {
    // Centred at -1.5 and 1 high, so its top is at -1 and the bomb has a short fall before the
    // hit.
    Wall("Ground", {0, -1.5f, 0}, {40, 1});
    BulletConfig bomb = Shot("bomb", {{3, 0}});
    bomb.physicsType = Bullet::Type::Projectile;
    bomb.explodeTimeAfterHit = 0.5f;
    // Shorter than the fall and the delay: the hit cancels it.
    bomb.timeToLive = 0.6f;
    const BulletConfig& config = Register(std::move(bomb));
    Bullet* bullet = Fire(config, {0, 0}, {3, 0});

    FramesUntil([&] { return bullet->state != Bullet::State::Flying; });
    // Hit, not Destroyed: with a delay, the first contact only starts the countdown.
    ASSERT_EQ(bullet->state, Bullet::State::Hit);
    const double hitAt = Platform::Time::time();
    EXPECT_EQ(bullet->body->gravityScale(), 1);
    EXPECT_FALSE(bullet->hitCollider->isTrigger());
    // With the expiry dropped, the bomb cannot vanish before it explodes.
    EXPECT_FALSE(bullet->expireAction);

    // Bouncing on the ground for the delay: more contacts, no explosion yet.
    const double bounceFloor = bullet->transform().position().y;
    while (Platform::Time::time() < hitAt + 0.45) Frames(1);
    // The checks at 0.45 and 0.55 seconds after the hit bracket the delay of 0.5. Still active
    // here also means that later contacts neither set it off early.
    EXPECT_TRUE(bullet->gameObject().activeSelf());
    EXPECT_EQ(bullet->state, Bullet::State::Hit);
    EXPECT_EQ(Played("explosion"), 0);
    // The solid collider holds it on the ground; it may sink only slightly below where it hit.
    EXPECT_GE(bullet->transform().position().y, bounceFloor - 0.05);

    while (Platform::Time::time() < hitAt + 0.55) Frames(1);
    EXPECT_FALSE(bullet->gameObject().activeSelf());
    EXPECT_EQ(bullet->state, Bullet::State::Destroyed);
    // Another second, to show that neither the bounces nor the old time to live cause a second
    // explosion.
    Frames(60);
    EXPECT_EQ(Played("explosion"), 1);
}

TEST_F(BulletTest, ABulletThatHitsNothingReturnsAfterItsTimeToLiveOrNever) {
    struct Case {
        float timeToLive;
        bool activeAfterASecond;
    };
    // Only a positive time to live sets an expiry; zero and negative values both mean the bullet
    // never expires.
    for (const Case c : {Case{0.5f, false}, Case{0, true}, Case{-1, true}}) {
        SCOPED_TRACE(c.timeToLive);
        BulletConfig config = Shot("drifting", {{1, 0}});
        config.timeToLive = c.timeToLive;
        const BulletConfig& registered = Register(std::move(config));
        Bullet* bullet = Fire(registered, {0, 0}, {1, 0});
        EXPECT_EQ(static_cast<bool>(bullet->expireAction), c.timeToLive > 0);
        // 0.45 seconds, just short of the 0.5 in the first case; the 33 frames after it complete a
        // full second.
        Frames(27);
        EXPECT_TRUE(bullet->gameObject().activeSelf());
        Frames(33);
        EXPECT_EQ(bullet->gameObject().activeSelf(), c.activeAfterASecond);
        EXPECT_EQ(bullet->state,
                  c.activeAfterASecond ? Bullet::State::Flying : Bullet::State::Destroyed);
        // Running out of time returns the bullet quietly, without a blast.
        EXPECT_EQ(Active(game->explosionPool).size(), 0u);
        // Two of the cases leave a bullet flying. It goes back before the next pass overwrites the
        // "drifting" entry it points to.
        game->bulletsPool->ReturnAll();
    }
}

}  // namespace
