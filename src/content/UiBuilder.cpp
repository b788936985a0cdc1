/*
 * Creates canvas objects under a parent and sets their rectangles, either pinned to one point of
 * the parent or stretched over it.
 */
#include "content/UiBuilder.h"

#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Content {

Platform::GameObject* UiBuilder::Anchored(const std::string& name, Platform::GameObject* parent,
                                          Platform::Vector2 anchor, Platform::Vector2 position,
                                          Platform::Vector2 size) {
    Platform::GameObject* object = Platform::GameObject::Create(name, parent);
    Platform::RectTransform& rect = Platform::RectTransform::Of(*object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    // The pivot shares the anchor, so an element at {1, 0} with position {-24, 24} has its bottom
    // right corner 24 in from the parent's right edge and 24 up.
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

Platform::GameObject* UiBuilder::Stretched(const std::string& name, Platform::GameObject* parent,
                                           float inset) {
    Platform::GameObject* object = Platform::GameObject::Create(name, parent);
    Platform::RectTransform& rect = Platform::RectTransform::Of(*object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetOffsetMin({inset, inset});
    // The top right offset is negative to point inward: inset 10 in a 200 by 100 parent leaves 180
    // by 80.
    rect.SetOffsetMax({-inset, -inset});
    return object;
}

}  // namespace Content
