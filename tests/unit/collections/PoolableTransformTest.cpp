/*
 * Checks the component that places a pooled object from loose parameters: a point, then an
 * optional angle. Activate is first called directly over a table of angles, then with bad
 * parameters, and at last through a real pool that lends, takes back and lends again. Throughout,
 * a negative y scale stands for an object mirrored to stay upright.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "collections/GameObjectPool.h"
#include "collections/PoolableTransform.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Runtime.h"

using Platform::GameObject;
using Platform::Vector2;
using Zelkor::Collections::GameObjectPool;
using Zelkor::Collections::PoolableTransform;

TEST(PoolableTransform, PlacesTurnsAndKeepsTheObjectUpright) {
    Platform::Runtime runtime;
    GameObject* object = GameObject::Create("shot");
    // Three different scales reveal a mix-up of axes, and the z position of 5 must come back as 0
    // after activation.
    object->transform().SetLocalScale({2, 3, 4});
    object->transform().SetLocalPosition({0, 0, 5});
    auto& poolable = object->AddComponent<PoolableTransform>();

    struct Case {
        std::vector<std::any> params;
        float rotation;
        float scaleY;
        int consumed;
    };
    // The cases run in order on one object, so each starts from what the last one left. After 135
    // degrees the y scale is -3, and 45 must bring it back to 3: the sign follows from the angle
    // and is not flipped each time. The last case likewise follows a mirrored one. The consumed
    // count leaves out extra parameters, so three given values still yield 2.
    const std::vector<Case> cases = {
        {{Vector2{1, 2}, 135.0f}, 135, -3, 2},
        {{Vector2{1, 2}, 45.0f}, 45, 3, 2},
        {{Vector2{1, 2}, -135.0f}, -135, -3, 2},
        {{Vector2{1, 2}, 90.0f}, 90, 3, 2},   // the limits themselves stay upright
        {{Vector2{1, 2}, -90.0}, -90, 3, 2},  // a double angle is accepted
        {{Vector2{1, 2}, 180.0f, std::string("more")}, 180, -3, 2},
        {{Vector2{1, 2}}, 0, 3, 1},  // no angle: rotation reset
    };
    for (const Case& c : cases) {
        EXPECT_EQ(poolable.Activate(c.params), c.consumed);
        Platform::Vector3 position = object->transform().localPosition();
        EXPECT_EQ(position.x, 1);
        EXPECT_EQ(position.y, 2);
        EXPECT_EQ(position.z, 0);
        EXPECT_FLOAT_EQ(object->transform().localRotation(), c.rotation);
        Platform::Vector3 scale = object->transform().localScale();
        EXPECT_EQ(scale.x, 2);
        EXPECT_EQ(scale.y, c.scaleY) << c.rotation;
        EXPECT_EQ(scale.z, 4);
    }
}

TEST(PoolableTransform, BadParametersAreNamed) {
    Platform::Runtime runtime;
    auto& poolable = GameObject::Create("shot")->AddComponent<PoolableTransform>();
    // A required point that is not given is an index error, while a value of the wrong type,
    // below, is a cast error.
    EXPECT_THROW(poolable.Activate({}), Platform::IndexOutOfRangeException);
    std::vector<std::any> notAPoint = {1.0f};
    EXPECT_THROW(poolable.Activate(notAPoint), Platform::InvalidCastException);
    std::vector<std::any> notAnAngle = {Vector2{}, std::string("up")};
    EXPECT_THROW(poolable.Activate(notAnAngle), Platform::InvalidCastException);
}

TEST(PoolableTransform, ReturnsItselfToItsPool) {
    Platform::Runtime runtime;
    runtime.RegisterTemplate("Pooled/Shot",
                             [](GameObject& root) { root.AddComponent<PoolableTransform>(); });
    GameObject* holder = GameObject::Create("Shots");
    holder->SetActive(false);
    auto& pool = holder->AddComponent<GameObjectPool>();
    pool.pooledObjectPrefab = runtime.FindTemplate("Pooled/Shot");
    // With a single copy, the pool has nothing left to lend after the first borrow.
    pool.poolSize = 1;
    holder->SetActive(true);

    // 170 degrees lies beyond 90, so the copy comes out mirrored.
    PoolableTransform* shot = pool.Borrow<PoolableTransform>({Vector2{4, 5}, 170.0f});
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->transform().localPosition().x, 4);
    EXPECT_LT(shot->transform().localScale().y, 0);
    // An exhausted pool answers with null and does not throw.
    EXPECT_EQ(pool.Borrow<PoolableTransform>({Vector2{}}), nullptr);
    shot->ReturnSelf();
    EXPECT_FALSE(shot->gameObject().activeSelf());
    // The same copy comes back. Borrowed without an angle, it must be upright again, so nothing of
    // the 170 degrees carries over.
    EXPECT_EQ(pool.Borrow<PoolableTransform>({Vector2{}}), shot);
    EXPECT_GT(shot->transform().localScale().y, 0);
}
