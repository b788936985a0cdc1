/*
 * Each frame turns the element's x distance from 0, taken as the centre, into a uniform scale and
 * a clamped sideways shift, both worked out from one reading made before either is applied.
 */
#include "ui/MagnifyAtCenter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "utils/MathsUtils.h"

namespace Zelkor::UI {

void MagnifyAtCenter::Start() {
    rect_ = GetComponent<Platform::RectTransform>();
    parentRect_ = dynamic_cast<Platform::RectTransform*>(transform().parent());
    Refresh();
}

void MagnifyAtCenter::Update() {
    Refresh();
}

float MagnifyAtCenter::ScaleAt(float d) const {
    float scale = scaleOffZero;
    // The distance is compared unsquared. With scaleOffZero 0.5 and a range of 100, d = 0 gives 1,
    // 50 gives 0.75 and 100 gives 0.5; with a range of 0 no distance passes, so nothing is divided
    // by zero.
    if (d < sqrScalingDistance) {
        scale += (1 - scaleOffZero) *
                 (std::cos(d / sqrScalingDistance * std::numbers::pi_v<float>) + 1) / 2;
    }
    return scale;
}

float MagnifyAtCenter::Position() const {
    const Platform::RectTransform* reference = useParentPosition ? parentRect_ : rect_;
    if (reference == nullptr) return 0;
    float p = reference->anchoredPosition().x;
    // Adds the parent's own x: a slot at 120 in a list at -100 counts as 20.
    if (const auto* above = dynamic_cast<const Platform::RectTransform*>(reference->parent())) {
        p += above->anchoredPosition().x;
    }
    return p;
}

void MagnifyAtCenter::Refresh() {
    const float p = Position();
    const float scale = ScaleAt(std::fabs(p));
    transform().SetLocalScale({scale, scale, scale});
    if (shouldOffsetByDistance && rect_ != nullptr) {
        Utils::MathsUtils::SetX(
            *rect_, std::clamp(p * distanceOffsetFactor, -maxDistanceOffset, maxDistanceOffset));
    }
}

}  // namespace Zelkor::UI
