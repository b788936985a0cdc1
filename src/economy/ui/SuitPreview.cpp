/*
 * Dresses a canvas figure in the suit at the carousel's centre. Enabling borrows the skeleton data
 * of the run's player once, and each update then compares the centred suit's skin with the one
 * worn.
 */
#include "economy/ui/SuitPreview.h"

#include "economy/GameShop.h"
#include "economy/ui/SuitButton.h"
#include "gameplay/GameImpl.h"
#include "gameplay/world/Player.h"
#include "platform/canvas/SkeletonGraphic.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"
#include "ui/ItemsList.h"

namespace Product::UI {

void SuitPreview::OnEnable() {
    // A figure that already has a skeleton keeps it, so showing the screen again does not restart
    // its animation.
    if (figure == nullptr || figure->skeleton() != nullptr) return;
    GameImpl* run = GameImpl::instance;
    if (run == nullptr || run->player == nullptr) return;
    auto* body = run->player->gameObject().GetComponentInChildren<Platform::SkeletonAnimation>(true);
    if (body == nullptr || !body->skeletonData()) return;
    figure->SetSkeletonData(body->skeletonData());
    // The new skeleton wears no chosen skin yet; forgetting the old name makes Update apply one.
    skin_.clear();
    if (body->skeletonData()->FindAnimation(ANIMATION) != nullptr) {
        figure->state().SetAnimation(0, ANIMATION, true);
    }
}

void SuitPreview::Update() {
    if (list == nullptr || figure == nullptr) return;
    auto* item = dynamic_cast<SuitButton*>(list->CenterItem());
    if (item == nullptr) return;
    const GameShop::SuitConfig* suit = GameShop::FindSuit(item->productId);
    if (suit == nullptr || suit->skin == skin_) return;
    // The name is remembered only on success, so a refused skin is tried again on the next update.
    if (figure->SetSkin(suit->skin)) skin_ = suit->skin;
}

}  // namespace Product::UI
