/*
 * Works out screen metrics on demand: the centre is computed afresh on each call, while the world
 * corner is kept in a static, so later camera moves or resizes leave it unchanged.
 */
#include "utils/ScreenConfig.h"

#include "platform/core/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace Zelkor {

Platform::Vector2 ScreenConfig::_WORLD_SIZE{};

Platform::Vector2 ScreenConfig::SCREEN_CENTER() {
    return {static_cast<float>(Platform::Screen::width() / 2),
            static_cast<float>(Platform::Screen::height() / 2)};
}

Platform::Vector2 ScreenConfig::WORLD_SIZE() {
    // A corner within 0.00001 units of the origin counts as not yet worked out.
    if (_WORLD_SIZE.sqrMagnitude() < 1e-10f) {
        Platform::Camera* camera = Platform::Camera::main();
        if (camera == nullptr) {
            throw Platform::NullValueException("The world size needs a main camera");
        }
        Platform::Vector3 corner = camera->ScreenToWorldPoint(
            Platform::Vector3{static_cast<float>(Platform::Screen::width()),
                              static_cast<float>(Platform::Screen::height()), 0});
        _WORLD_SIZE = Platform::Vector2{corner.x, corner.y};
    }
    return _WORLD_SIZE;
}

}  // namespace Zelkor
