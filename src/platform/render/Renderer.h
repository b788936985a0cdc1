#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"

namespace Platform {

class RenderContext;

// A component that draws into the world: it has a sorting layer (by name or id) and an
// order within the layer. The render system draws renderers back to front by layer, then
// order, then hierarchy order; disabled renderers and inactive objects draw nothing.
class Renderer : public Component {
public:
    Renderer() { JoinFamily(kRenderer); }
    const std::string& sortingLayerName() const { return layerName_; }
    void SetSortingLayerName(std::string name);
    int sortingLayerID() const;
    void SetSortingLayerID(int id);
    int sortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }
    // The layer's place in the drawing order (resolved once per change of the layers).
    int sortingLayerIndex() const;

    // Appends this renderer's triangles and texts.
    virtual void Render(RenderContext& context) = 0;

private:
    std::string layerName_ = "Default";
    int order_ = 0;
    mutable int layerIndex_ = 0;
    mutable std::uint64_t resolvedVersion_ = 0;
};

}  // namespace Platform
