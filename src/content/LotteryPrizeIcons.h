#pragma once

#include <memory>

#include "platform/render/SkeletonData.h"
#include "platform/scene/Component.h"

namespace Platform {
class SkeletonAnimation;
}  // namespace Platform

namespace Content {

// Makes the lottery's prize show the weapons' catalogue icons, as the store's lists do:
// when created (the lottery's first showing, once the shop has read its catalogue) the
// figure takes a copy of its skeleton whose prize pictures are the icons. A weapon without
// an icon keeps the skeleton's own drawing.
class LotteryPrizeIcons : public Platform::Component {
public:
    // Width of an icon on the prize bone, in skeleton units.
    static constexpr float kIconWidth = 0.6f;

    Platform::SkeletonAnimation* figure = nullptr;

    // `data` with the prize slot's weapon pictures replaced by the catalogue icons (the
    // same data when it has no prize slot).
    static std::shared_ptr<const Platform::SkeletonData> WithCatalogueIcons(
        const std::shared_ptr<const Platform::SkeletonData>& data);

    void Awake() override;
};

}  // namespace Content
