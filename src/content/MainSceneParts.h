#pragma once

#include <memory>

#include "content/BackgroundArt.h"
#include "content/EffectsLibrary.h"
#include "content/SceneValues.h"
#include "content/SkeletonLibrary.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Product {
class GameImpl;
class GameShop;
class LevelsConfig;
class WeaponsConfig;
}  // namespace Product

namespace Zelkor::Gameplay {
class SmoothCameraFollow;
}  // namespace Zelkor::Gameplay

namespace Content {

// What the steps of the main scene's building share: the content read at the start and
// the objects one step makes and a later one wires up.
struct MainSceneParts {
    SceneValues values;
    std::shared_ptr<const BackgroundArt> art;
    EffectsLibrary effects;
    SkeletonLibrary skeletons;

    Platform::GameObject* managers = nullptr;
    // The level table, read while the scene is built.
    Product::LevelsConfig* levels = nullptr;
    // The shop's catalogue and the weapon table, read while the scene is built.
    Product::GameShop* shop = nullptr;
    Product::WeaponsConfig* weapons = nullptr;
    Platform::GameObject* camera = nullptr;
    Zelkor::Gameplay::SmoothCameraFollow* cameraFollow = nullptr;
    // The world shown behind the menus (the menu manager's game stage).
    Platform::GameObject* stage = nullptr;
    // Parent of every world scroller and parallax layer.
    Platform::GameObject* scrollers = nullptr;
    Platform::GameObject* run = nullptr;
    Product::GameImpl* game = nullptr;
    Platform::GameObject* player = nullptr;
    Platform::GameObject* sun = nullptr;
    Platform::GameObject* levelEnd = nullptr;
    Platform::GameObject* cinematic = nullptr;
    Platform::GameObject* dyingFriends = nullptr;
    // The clouds high over the run, and the sky object that takes the camera there.
    Platform::GameObject* sky = nullptr;
    Platform::GameObject* gameOverSky = nullptr;
    Platform::GameObject* spawner = nullptr;
    Platform::GameObject* highscoreEffect = nullptr;
    Platform::GameObject* canvas = nullptr;
};

}  // namespace Content
