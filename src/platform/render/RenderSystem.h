#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"

namespace Platform {

class Camera;
class GameObject;
class Renderer;
class Runtime;

// The runtime's world drawing (a service: Runtime::GetService<RenderSystem>()). It knows
// the enabled cameras and, when the front end asks, appends every active, enabled
// renderer of the loaded scenes to a draw list, seen through the main camera.
class RenderSystem {
public:
    // Collects the renderers of the active scene, then the persistent one, depth-first in
    // child and component order; sorts them by sorting layer, then order, then that
    // hierarchy order; and appends their triangles and texts (nothing without a main
    // camera). The list is not cleared first. Buffers are kept between calls.
    void BuildDrawList(DrawList& out);
    void BuildDrawList(Runtime& runtime, DrawList& out);

    Camera* mainCamera() const;
    const std::vector<Camera*>& cameras() const { return cameras_; }
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);

    // How many renderers the last build drew.
    std::size_t lastRendererCount() const { return items_.size(); }

private:
    struct Item {
        int layer;
        int order;
        std::uint32_t sequence;
        Renderer* renderer;
    };
    void Collect(GameObject& object);

    std::vector<Camera*> cameras_;
    std::vector<Item> items_;
    std::vector<GameObject*> stack_;
};

}  // namespace Platform
