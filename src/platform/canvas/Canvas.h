#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

namespace Platform {

class DrawList;
class RectTransform;
class Runtime;

// A UI canvas drawn over the world in screen space. A root canvas (one with no canvas
// above it) sizes its layout rectangle to the screen in canvas units: one canvas unit is
// `scaleFactor()` screen pixels, chosen so that the reference resolution (960 x 540) fits
// the screen, matching its width, its height or a blend of both (`matchWidthOrHeight`,
// 0 = width, 1 = height, in between by the logarithm of the ratios). With a 16:9 screen
// every match gives the same scale. The root's world space is screen pixels (origin
// bottom left, y up), so its elements' world corners are screen points. Root canvases
// draw by `sortingOrder` (higher in front), then in hierarchy order; a canvas inside
// another is only a part of that one. A screen-space canvas belongs at a scene root (or
// under objects that are not moved, rotated or scaled).
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 960;
    static constexpr float kReferenceHeight = 540;

    enum class RenderMode { ScreenSpaceOverlay };

    RenderMode renderMode() const { return RenderMode::ScreenSpaceOverlay; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    // Sizes not above zero are ignored.
    void SetReferenceResolution(Vector2 resolution);
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);

    // Screen pixels per canvas unit for the current screen size (of the root canvas, for
    // a nested one).
    float scaleFactor() const;
    // The root's size in canvas units (the screen size divided by the scale factor).
    Vector2 size() const;
    Vector2 ScreenToCanvas(Vector2 screen) const { return screen / scaleFactor(); }
    Vector2 CanvasToScreen(Vector2 canvas) const { return canvas * scaleFactor(); }
    // Screen pixels per canvas unit for a screen of `screen` pixels and this reference.
    static float ScaleFactorFor(Vector2 screen, Vector2 reference, float matchWidthOrHeight);
    // The scale factor of the default reference and match for the current screen size.
    static float DefaultScaleFactor();

    bool isRootCanvas() const;
    // The outermost enabled canvas at or above this one.
    const Canvas& rootCanvas() const;
    RectTransform& rectTransform() const;

    // Appends what every canvas of the current runtime draws (see CanvasSystem).
    static void BuildDrawList(DrawList& out);
    // Lays out every element of every canvas now.
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RectTransform;
    friend class CanvasSystem;

    // A root canvas makes its rectangle cover the screen: size in canvas units, centred,
    // scaled by the scale factor.
    void DriveRootTransform() const;

    int sortingOrder_ = 0;
    Vector2 referenceResolution_{kReferenceWidth, kReferenceHeight};
    float matchWidthOrHeight_ = 0.5f;
};

}  // namespace Platform
