/*
 * Converts between world units and screen pixels for an orthographic view, and keeps the camera
 * registered with the RenderSystem while it is enabled. Both point conversions rest on
 * worldToScreenMatrix, which is rebuilt on every call from the transform, the half-height and the
 * current Screen size, so a move or resize takes effect at once.
 */
#include "platform/render/Camera.h"

#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace Platform {

Camera* Camera::main() {
    if (!Runtime::HasCurrent()) return nullptr;
    RenderSystem* system = Runtime::Current().FindService<RenderSystem>();
    return system ? system->mainCamera() : nullptr;
}

void Camera::SetOrthographicSize(float halfHeight) {
    // Keeps the divisor in pixelsPerUnit above zero; NaN fails the comparison too and becomes
    // 1e-6.
    orthographicSize_ = halfHeight > 1e-6f ? halfHeight : 1e-6f;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}
int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::pixelsPerUnit() const {
    return static_cast<float>(Screen::height()) / (2 * orthographicSize_);
}

Matrix2D Camera::worldToScreenMatrix() const {
    const Transform& t = transform();
    Matrix2D view = Matrix2D::TRS(t.position().xy(), t.rotation(), 1, 1).Inverse();
    float ppu = pixelsPerUnit();
    // Scales about the camera, then moves it to the screen centre: with height 600 and half-height
    // 5, ppu is 60, so a point 5 units up lands at 300 + 300 = 600, the top edge.
    Matrix2D toPixels{ppu,
                      0,
                      0,
                      ppu,
                      static_cast<float>(Screen::width()) * 0.5f,
                      static_cast<float>(Screen::height()) * 0.5f};
    return toPixels * view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 p = worldToScreenMatrix().Apply(world.xy());
    return {p.x, p.y, world.z - transform().position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 p = screenToWorldMatrix().Apply(screen.xy());
    return {p.x, p.y, transform().position().z + screen.z};
}

void Camera::OnEnable() {
    Runtime::Current().GetService<RenderSystem>().AddCamera(this);
}

void Camera::OnDisable() {
    if (RenderSystem* system = Runtime::Current().FindService<RenderSystem>())
        system->RemoveCamera(this);
}

}  // namespace Platform
