/*
 * Swaps the prize pictures in the lottery figure's skeleton for the shop weapons' icons. Awake
 * passes the figure's current skeleton through WithCatalogueIcons and sets the result back on the
 * figure. The weapons come from the static GameShop::weaponsConfig, so the catalogue has to be
 * loaded before Awake runs.
 */
#include "content/LotteryPrizeIcons.h"

#include <string>
#include <utility>

#include "content/menus/ShopArt.h"
#include "economy/GameShop.h"
#include "economy/Lottery.h"
#include "economy/ui/ShopButton.h"
#include "platform/render/Matrix2D.h"
#include "platform/render/SkeletonAnimation.h"

namespace Content {

using Platform::SkeletonData;
using Product::GameShop;

std::shared_ptr<const SkeletonData> LotteryPrizeIcons::WithCatalogueIcons(
    const std::shared_ptr<const SkeletonData>& data) {
    const int slot = data != nullptr ? data->FindSlot(Product::Lottery::PRIZE_SLOT) : -1;
    if (slot < 0) return data;
    // The skeleton is shared and const, so the pictures are changed in a copy and other holders of
    // `data` keep the original ones.
    auto copy = std::make_shared<SkeletonData>(*data);
    auto skin = copy->skins.find(SkeletonData::kDefaultSkin);
    if (skin == copy->skins.end()) return data;
    // The icon's picture is kIconSize pixels square from its lower left: scaled to
    // kIconWidth and centred on the bone.
    const float scale = kIconWidth / Menus::ShopArt::kIconSize;
    for (int i = 0; i < GameShop::weaponsConfig.Count(); ++i) {
        const GameShop::WeaponConfig& weapon =
            GameShop::weaponsConfig.Get(GameShop::weaponsConfig.GetAt(i));
        auto icon = Product::UI::ShopButton::Icon(weapon.iconImage);
        auto found = skin->second.attachments.find(std::make_pair(
            slot, std::string(Product::Lottery::PRIZE_ATTACHMENT_PREFIX) + weapon.weaponConfigName));
        // The attachment is looked up, not created: a weapon the skin has no prize picture for
        // adds nothing to it.
        if (icon == nullptr || found == skin->second.attachments.end()) continue;
        SkeletonData::Attachment& attachment = found->second;
        attachment.sprite = std::move(icon);
        // With kIconWidth 0.6 the lower left corner goes to (-0.3, -0.3), so the icon spans -0.3
        // to 0.3 on both axes.
        attachment.x = attachment.y = -kIconWidth / 2;
        attachment.rotation = 0;
        attachment.scaleX = attachment.scaleY = scale;
        // The matrix holds the same placement as the fields above and has to be rebuilt with them,
        // or the two would disagree.
        attachment.local = Platform::Matrix2D::TRS({attachment.x, attachment.y}, 0, scale, scale);
    }
    return copy;
}

void LotteryPrizeIcons::Awake() {
    if (figure != nullptr && figure->skeletonData() != nullptr) {
        figure->SetSkeletonData(WithCatalogueIcons(figure->skeletonData()));
    }
}

}  // namespace Content
