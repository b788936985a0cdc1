/*
 * Small stateless helpers over scene objects, each working only on what it is passed. Look-ups
 * report a miss with null or by doing nothing, so callers test the result instead of catching an
 * error.
 */
#include "utils/ComponentUtils.h"

#include "platform/canvas/Image.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Template.h"
#include "utils/ResourceUtils.h"

namespace Zelkor::Utils {

void ComponentUtils::SetSortingLayer(Platform::GameObject& object, int layerId) {
    if (auto* renderer = object.GetComponent<Platform::Renderer>()) {
        renderer->SetSortingLayerID(layerId);
    }
}

void ComponentUtils::SetImage(Platform::Image& image, const std::string& atlasName,
                              std::string_view imageName) {
    // Only the sprite's name is compared, so a same-named sprite from another atlas counts as
    // already shown; the return also saves the atlas look-up on repeated calls.
    if (image.sprite() != nullptr && image.sprite()->name() == imageName) return;
    image.SetSprite(ResourceUtils::GetImageInAtlas(atlasName, imageName));
}

Platform::GameObject* ComponentUtils::FindChild(const Platform::GameObject& parent,
                                                std::string_view name) {
    // Inactive children are matched too, and with duplicate names the lowest index wins.
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        Platform::GameObject* child = parent.GetChild(i);
        if (child->name() == name) return child;
    }
    return nullptr;
}

Platform::GameObject* ComponentUtils::InstantiatePrefab(const Platform::Template& objectTemplate,
                                                        Platform::GameObject* parent,
                                                        bool createActive) {
    return objectTemplate.Instantiate(parent, createActive);
}

Platform::GameObject* ComponentUtils::InstantiatePrefab(const std::string& resourcePath,
                                                        Platform::GameObject* parent,
                                                        bool createActive) {
    // Takes a path, so finding the template is left to Template.
    return Platform::Template::Instantiate(resourcePath, parent, createActive);
}

}  // namespace Zelkor::Utils
