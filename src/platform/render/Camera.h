#pragma once

#include "platform/core/Vector3.h"
#include "platform/render/Color.h"
#include "platform/render/Matrix2D.h"
#include "platform/scene/Component.h"

namespace Platform {

// An orthographic camera: it shows the world around its object's position (and
// rotation about z), `orthographicSize` world units from the centre to the top edge, as
// wide as the screen's aspect makes it. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    static constexpr float kDefaultOrthographicSize = 5;
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera (in the order they were enabled) whose object is tagged
    // "MainCamera", else the first enabled camera; null when there is none.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    // Half-heights at or below 0 are raised to a tiny positive value.
    void SetOrthographicSize(float halfHeight);
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    bool orthographic() const { return true; }

    // Screen width / height.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;

    // z of the result is the world z minus the camera's z (the distance in front of it).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // z of the input is the distance in front of the camera; the result's z is the
    // camera's z plus it.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Matrix2D worldToScreenMatrix() const;
    Matrix2D screenToWorldMatrix() const { return worldToScreenMatrix().Inverse(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = kDefaultOrthographicSize;
    Color backgroundColor_ = Color::Hex(0x314d79);
};

}  // namespace Platform
