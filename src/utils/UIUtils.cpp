/*
 * Reads layout positions relative to a parent rectangle and shrinks elements to a wanted aspect
 * ratio. Both position queries fetch the parent through one helper that throws when there is none,
 * so neither handles null itself.
 */
#include "utils/UIUtils.h"

#include "platform/canvas/RectTransform.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::Utils {

namespace {

const Platform::RectTransform& ParentOf(const Platform::RectTransform& element) {
    const Platform::RectTransform* parent = element.parentRect();
    if (parent == nullptr) {
        throw Platform::NullValueException("The UI element \"" + element.gameObject().name() +
                                           "\" has no parent with a layout rectangle");
    }
    return *parent;
}

}  // namespace

Platform::Vector2 UIUtils::GetParentPosition(const Platform::RectTransform& element) {
    return ParentOf(element).anchoredPosition();
}

Platform::Vector2 UIUtils::GetParentAnchoredPosition(const Platform::RectTransform& element) {
    // Only the direct parent is added; positions further up the hierarchy do not count.
    return element.anchoredPosition() + ParentOf(element).anchoredPosition();
}

void UIUtils::DecreaseSizeToFitAspect(Platform::RectTransform& element, float aspect) {
    const Platform::Rect rect = element.rect();
    const float ratio = rect.width / rect.height;
    // For a 200 x 100 element the ratio is 2. An aspect of 1 cuts the width to 200 * 1 / 2 = 100,
    // and an aspect of 4 cuts the height to 100 * 2 / 4 = 50. An equal ratio changes nothing.
    if (aspect < ratio) {
        element.SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal,
                                          rect.width * aspect / ratio);
    } else if (aspect > ratio) {
        element.SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical,
                                          rect.height * ratio / aspect);
    }
}

}  // namespace Zelkor::Utils
