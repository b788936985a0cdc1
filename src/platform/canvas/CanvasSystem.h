#pragma once

#include <vector>

#include "platform/canvas/RaycastResult.h"
#include "platform/canvas/Rect.h"
#include "platform/render/DrawList.h"
#include "platform/render/Matrix2D.h"

namespace Platform {

class Canvas;
class GameObject;
class Graphic;
class Runtime;

// The runtime's canvases (a service: Runtime::GetService<CanvasSystem>()). Root canvases
// are taken by sorting order, then scene (the active scene before the persistent one) and
// hierarchy order; inside each, the enabled graphics of active objects depth-first in
// child and component order. That order is the drawing order, back to front; pointers
// test it front to back.
class CanvasSystem {
public:
    CanvasSystem();
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    static CanvasSystem& Of(Runtime& runtime);
    static CanvasSystem& Current();

    // Canvases register themselves while enabled.
    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    // The enabled root canvases of active objects, in drawing order.
    std::vector<Canvas*> RootCanvases() const;

    // Lays out every element of every canvas.
    void UpdateLayout();
    // Appends every canvas's graphics back to front in screen pixels (after the world's
    // renderers, so the UI lies over them): images as triangles, texts as text runs;
    // canvas groups' alpha applied, masks as clip rectangles. The list is not cleared
    // first, and its clip is cleared at the end.
    void BuildDrawList(DrawList& out);

    // The frontmost raycast target under a screen point (empty when there is none): an
    // enabled graphic with `raycastTarget` on an active object, not under a canvas group
    // that lets pointers through, inside every mask above it and inside its rectangle.
    RaycastResult Raycast(Vector2 screenPoint);
    // Every such graphic under the point, front to back.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out);

    // How many graphics the last drawing or raycast went through.
    std::size_t lastGraphicCount() const { return items_.size(); }

private:
    struct Item {
        Graphic* graphic;
        Rect rect;
        Matrix2D toScreen;
        float alpha;
        bool blocksRaycasts;
        bool clipped;
        ScreenRect clip;
    };
    struct State {
        float alpha = 1;
        bool blocksRaycasts = true;
        bool clipped = false;
        ScreenRect clip;
    };
    void Collect();
    void Visit(GameObject& object, const Matrix2D& parentToScreen, State state);
    bool Hits(const Item& item, Vector2 screenPoint) const;

    Runtime* runtime_ = nullptr;
    std::vector<Canvas*> canvases_;
    std::vector<Item> items_;
};

}  // namespace Platform
