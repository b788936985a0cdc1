/*
 * Stores the sorting layer by name and caches its index against the layer table's version.
 */
#include "platform/render/Renderer.h"

#include "platform/render/SortingLayers.h"

namespace Platform {

void Renderer::SetSortingLayerName(std::string name) {
    layerName_ = std::move(name);
    // Zero differs from any nonzero version, so the next sortingLayerIndex call looks the new name
    // up.
    resolvedVersion_ = 0;
}

int Renderer::sortingLayerID() const {
    return SortingLayers::IdOf(layerName_);
}

void Renderer::SetSortingLayerID(int id) {
    SetSortingLayerName(SortingLayers::NameOf(id));
}

int Renderer::sortingLayerIndex() const {
    std::uint64_t v = SortingLayers::version();
    if (resolvedVersion_ != v) {
        layerIndex_ = SortingLayers::IndexOf(layerName_);
        resolvedVersion_ = v;
    }
    return layerIndex_;
}

}  // namespace Platform
