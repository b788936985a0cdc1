/*
 * Poses a skeleton each frame and draws its attachments. Update picks a clock and calls Advance,
 * which moves the track times and then rebuilds the pose. Render reads the bone maps left by that
 * pose, so it shows the last one built.
 */
#include "platform/render/SkeletonAnimation.h"

#include "platform/render/RenderContext.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Platform {

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data,
                                        std::string_view skin) {
    // Built before any member changes, so an unknown skin throws with the old skeleton still in
    // place.
    std::unique_ptr<Skeleton> skeleton = Skeleton::Posed(data, skin);
    state_.SetData(data);
    data_ = std::move(data);
    skeleton_ = std::move(skeleton);
}

void SkeletonAnimation::RefreshPose() {
    if (!skeleton_) return;
    skeleton_->SetBonesToSetupPose();
    state_.Apply(*skeleton_);
    onUpdateLocal.Raise(*this);
    // Checked again because a listener may have called SetSkeletonData with null.
    if (skeleton_) skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::Advance(float delta) {
    state_.Update(delta * timeScale_);
    RefreshPose();
}

void SkeletonAnimation::Update() {
    double delta = useUnscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    Advance(static_cast<float>(delta));
}

void SkeletonAnimation::Render(RenderContext& context) {
    if (!skeleton_ || skeleton_->color.a <= 0) return;
    Matrix2D base = context.worldToScreen() * Matrix2D::WorldOf(transform());
    for (const Skeleton::Slot* slot : skeleton_->drawOrder()) {
        const SkeletonData::Attachment* a = slot->attachment();
        if (a == nullptr || !a->sprite || slot->color.a <= 0) continue;
        Color tint = skeleton_->color * slot->color * a->color;
        if (tint.a <= 0) continue;
        // Applied right to left: sprite, bone, skeleton, object, screen.
        Matrix2D m = base * slot->bone().world() * a->local;
        context.DrawMesh(a->sprite->mesh(), m, tint, a->sprite->pictureId());
    }
}

}  // namespace Platform
