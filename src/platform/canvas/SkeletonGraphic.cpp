/*
 * Plays a skeleton animation and draws the posed figure as tinted sprite meshes on a canvas.
 * Update advances the animation and computes the bones' world matrices, which Draw then combines
 * with the canvas placement. Until data is set, both do nothing.
 */
#include "platform/canvas/SkeletonGraphic.h"

#include "platform/canvas/CanvasDrawContext.h"
#include "platform/render/Sprite.h"
#include "platform/time/Time.h"

namespace Platform {

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    SetRaycastTarget(false);
}

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data,
                                      std::string_view skin) {
    // Built before any member changes, so an exception here leaves the previous figure whole.
    std::unique_ptr<Skeleton> skeleton = Skeleton::Posed(data, skin);
    state_.SetData(data);
    data_ = std::move(data);
    skeleton_ = std::move(skeleton);
}

bool SkeletonGraphic::SetSkin(std::string_view skin) {
    if (!skeleton_ || data_->FindSkin(skin) == nullptr) return false;
    skeleton_->SetSkin(skin);
    return true;
}

void SkeletonGraphic::Update() {
    if (!skeleton_) return;
    state_.Update(static_cast<float>(Time::unscaledDeltaTime()));
    // Bones that the animation does not move return to their setup pose instead of keeping the
    // last frame's. World matrices come last, as they depend on the finished local pose.
    skeleton_->SetBonesToSetupPose();
    state_.Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonGraphic::Draw(CanvasDrawContext& context) {
    if (!skeleton_) return;
    const Rect& rect = context.rect();
    // Applied right to left: scale, move to the bottom centre, then to the screen. At 100 units, a
    // point 1.5 above the skeleton's origin lies 150 canvas units above the bottom edge.
    const Matrix2D base = context.toScreen() *
                          Matrix2D::Translation({rect.x + rect.width / 2, rect.y}) *
                          Matrix2D::Scale(unitSize, unitSize);
    const Color tint = drawColor() * skeleton_->color;
    for (const Skeleton::Slot* slot : skeleton_->drawOrder()) {
        const SkeletonData::Attachment* a = slot->attachment();
        if (a == nullptr || !a->sprite || slot->color.a <= 0) continue;
        Color color = tint * slot->color * a->color;
        color.a *= context.alpha();
        if (color.a <= 0) continue;
        const Matrix2D m = base * slot->bone().world() * a->local;
        const MeshVertex* in = a->sprite->mesh().vertices.data();
        context.drawList().EmitTriangles(
            a->sprite->mesh().vertices.size(), a->sprite->pictureId(), [&](std::size_t i) {
                return DrawVertex{m.Apply(in[i].position), in[i].color * color, in[i].uv};
            });
    }
}

}  // namespace Platform
