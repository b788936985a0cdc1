/*
 * Turns the scenes' renderers into one ordered draw list. Each build walks the object trees into
 * `items_`, sorts them, and calls each renderer with a context made from the main camera and the
 * screen size. `items_` and `stack_` are members so their capacity is reused, which also means a
 * build must not be started from inside another.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"

namespace Platform {

void RenderSystem::AddCamera(Camera* camera) {
    // Adding a camera twice keeps one entry, at its first position.
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end())
        cameras_.push_back(camera);
}

void RenderSystem::RemoveCamera(Camera* camera) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), camera), cameras_.end());
}

// The first camera with the main tag wins; without one, the earliest added serves.
Camera* RenderSystem::mainCamera() const {
    for (Camera* c : cameras_) {
        if (c->gameObject().CompareTag(Camera::kMainCameraTag)) return c;
    }
    return cameras_.empty() ? nullptr : cameras_.front();
}

void RenderSystem::Collect(GameObject& root) {
    // Depth-first without recursion: children are pushed in reverse so they pop in order.
    stack_.clear();
    stack_.push_back(&root);
    while (!stack_.empty()) {
        GameObject* o = stack_.back();
        stack_.pop_back();
        // Skipped before its children are pushed, so the whole subtree drops out.
        if (!o->activeInHierarchy()) continue;
        for (std::size_t i = 0, n = o->componentCount(); i < n; ++i) {
            auto* r = o->GetComponentAt(i)->As<Renderer>(Component::kRenderer);
            if (r == nullptr || !r->enabled()) continue;
            // The sequence is the item's index at collection, running on across roots and scenes.
            items_.push_back({r->sortingLayerIndex(), r->sortingOrder(),
                              static_cast<std::uint32_t>(items_.size()), r});
        }
        for (std::size_t i = o->childCount(); i > 0; --i) stack_.push_back(o->GetChild(i - 1));
    }
}

void RenderSystem::BuildDrawList(DrawList& out) {
    BuildDrawList(Runtime::Current(), out);
}

void RenderSystem::BuildDrawList(Runtime& runtime, DrawList& out) {
    // Cleared before the camera check, so lastRendererCount is 0 when there is no camera.
    items_.clear();
    Camera* camera = mainCamera();
    if (camera == nullptr) return;
    for (Scene* scene : {&runtime.activeScene(), &runtime.persistentScene()}) {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) Collect(*scene->GetRoot(i));
    }
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // std::sort is not stable; this tie-break keeps hierarchy order for equal layer and order.
        return a.sequence < b.sequence;
    });
    RenderContext context(out, camera->worldToScreenMatrix(), camera->pixelsPerUnit(),
                          static_cast<float>(Screen::width()),
                          static_cast<float>(Screen::height()));
    for (const Item& item : items_) {
        Renderer& r = *item.renderer;
        runtime.Invoke(r, "Render", [&] { r.Render(context); });
    }
}

}  // namespace Platform
