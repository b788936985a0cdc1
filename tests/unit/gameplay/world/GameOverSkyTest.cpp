/*
 * Wires a camera, a target inside a holder and a hidden sky by hand, then shows the sky and checks
 * that the holder moves there and the camera switches to the target. No frame is run, so both
 * effects must happen during SetActive(true).
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "gameplay/world/GameOverSky.h"
#include "gameplay/world/SmoothCameraFollow.h"

using Product::Gameplay::GameOverSky;

TEST(GameOverSky, WhenShownItLiftsTheCameraTargetToTheSkyAndTheCameraFollowsIt) {
    Platform::Runtime runtime;
    Platform::GameObject* player = Platform::GameObject::Create("Player");
    Platform::GameObject* camera = Platform::GameObject::Create("Camera");
    auto& follow = camera->AddComponent<Zelkor::Gameplay::SmoothCameraFollow>();
    follow.SetTarget(&player->transform());

    Platform::GameObject* holder = Platform::GameObject::Create("TargetHolder");
    Platform::GameObject* target = Platform::GameObject::Create("Target", holder);
    target->transform().SetLocalPosition({0, 1, 0});

    Platform::GameObject* skyObject = Platform::GameObject::Create("Sky");
    // The sky stays inactive until its fields are set, because activation is what uses them.
    skyObject->SetActive(false);
    skyObject->transform().SetPosition({40, 25, 0});
    auto& sky = skyObject->AddComponent<GameOverSky>();
    sky.mainCamera = &follow;
    sky.cameraTarget = &target->transform();
    EXPECT_EQ(follow.target, &player->transform());

    skyObject->SetActive(true);
    EXPECT_EQ(follow.target, &target->transform());
    EXPECT_FLOAT_EQ(holder->transform().position().x, 40);
    EXPECT_FLOAT_EQ(holder->transform().position().y, 25);
    // Only the holder is placed at the sky; the target keeps its local y of 1, so 25 + 1 = 26.
    EXPECT_FLOAT_EQ(target->transform().position().y, 26);

    // Shown again at another place (the next game over), it moves the target again.
    skyObject->SetActive(false);
    // Going back to the player first makes the last check prove a new switch.
    follow.SetTarget(&player->transform());
    skyObject->transform().SetPosition({90, 25, 0});
    skyObject->SetActive(true);
    EXPECT_FLOAT_EQ(holder->transform().position().x, 90);
    EXPECT_EQ(follow.target, &target->transform());
}
