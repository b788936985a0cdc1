/*
 * Poses a skeleton instance over shared, read-only data. Bones hold local values that callers may
 * change; UpdateWorldTransform then turns them into world matrices, so it has to run again after
 * any change to a bone or to the skeleton's own position or scale. Slots hold a colour and an
 * attachment looked up in the current skin, with the default skin as fallback.
 */
#include "platform/render/Skeleton.h"

#include <cmath>
#include <numbers>

#include "platform/core/Exceptions.h"

namespace Platform {

void Skeleton::Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

// The angle of the mapped x axis, from -180 to 180 degrees: a = 0, b = 1 gives 90. A negative x
// scale therefore shows up as a half turn.
float Skeleton::Bone::worldRotation() const {
    return std::atan2(world_.b, world_.a) * (180.0f / std::numbers::pi_v<float>);
}

// An empty name clears the slot and counts as success. An unknown name also leaves it without an
// attachment but returns false; the name is stored either way, so a later SetSkin can resolve it.
bool Skeleton::Slot::SetAttachment(std::string_view name) {
    attachment_ = name.empty() ? nullptr : skeleton_->GetAttachment(index_, name);
    bool found = name.empty() || attachment_ != nullptr;
    attachmentName_ = std::string(name);  // last: `name` may view the old value
    return found;
}

void Skeleton::Slot::SetToSetupPose() {
    color = data_->color;
    SetAttachment(data_->attachment);
}

std::unique_ptr<Skeleton> Skeleton::Posed(const std::shared_ptr<const SkeletonData>& data,
                                          std::string_view skin) {
    if (!data) return nullptr;
    auto skeleton = std::make_unique<Skeleton>(data);
    if (!skin.empty()) skeleton->SetSkin(skin);
    // The constructor resolved the slots against the default skin; this starts them afresh from
    // the setup names under the chosen one.
    skeleton->SetSlotsToSetupPose();
    skeleton->UpdateWorldTransform();
    return skeleton;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) throw NullValueException("skeleton: no skeleton data");
    // Set before the setup pose below, which looks attachments up through `skin_`.
    skin_ = data_->defaultSkin();
    if (skin_ == nullptr)
        throw InvalidOperationException("skeleton '" + data_->name + "': no default skin");
    // Sized once before any address is taken: bones point to their parents and slots to their
    // bones, so a later reallocation would leave those pointers dangling.
    bones_.resize(data_->bones.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        bones_[i].data_ = &data_->bones[i];
        int parent = data_->bones[i].parent;
        // A negative parent index marks a bone that hangs directly from the skeleton's root.
        bones_[i].parent_ = parent >= 0 ? &bones_[static_cast<std::size_t>(parent)] : nullptr;
    }
    slots_.resize(data_->slots.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        s.data_ = &data_->slots[i];
        s.skeleton_ = this;
        s.bone_ = &bones_[static_cast<std::size_t>(data_->slots[i].bone)];
        s.index_ = static_cast<int>(i);
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

Skeleton::Bone* Skeleton::FindBone(std::string_view name) {
    for (Bone& b : bones_) {
        if (b.name() == name) return &b;
    }
    return nullptr;
}

Skeleton::Slot* Skeleton::FindSlot(std::string_view name) {
    for (Slot& s : slots_) {
        if (s.name() == name) return &s;
    }
    return nullptr;
}

void Skeleton::SetSkin(std::string_view name) {
    const SkeletonData::Skin* skin = data_->FindSkin(name);
    if (skin == nullptr) {
        std::string known;
        for (const auto& [skinName, s] : data_->skins)
            known += (known.empty() ? "" : ", ") + skinName;
        // Thrown before `skin_` changes, so a failed call leaves the current skin and attachments
        // in place.
        throw KeyNotFoundException("skeleton '" + data_->name + "' has no skin \"" +
                                   std::string(name) + "\" (skins: " + known + ")");
    }
    skin_ = skin;
    // Resolves each stored name again, because the attachment pointers still refer to the previous
    // skin.
    for (Slot& s : slots_) s.SetAttachment(s.attachmentName_);
}

const SkeletonData::Attachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (const SkeletonData::Attachment* a = skin_->Find(slot, name)) return a;
    const SkeletonData::Skin* fallback = data_->defaultSkin();
    // The fallback is skipped when the default skin is the one just searched.
    return fallback != skin_ && fallback != nullptr ? fallback->Find(slot, name) : nullptr;
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    Slot* s = FindSlot(slot);
    if (s == nullptr) {
        throw KeyNotFoundException("skeleton '" + data_->name + "' has no slot \"" +
                                   std::string(slot) + "\"");
    }
    return s->SetAttachment(attachment);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    // Rebuilt in data order, which also undoes any reordering.
    drawOrder_.clear();
    for (Slot& s : slots_) {
        s.SetToSetupPose();
        drawOrder_.push_back(&s);
    }
}

// A single forward pass, so a parent must come before its children in the data; otherwise a child
// would use the parent's matrix from the previous update. With the skeleton at x = 10 and scaleX =
// 2, a root bone at x = 5 lands at 2 * 5 + 10 = 20.
void Skeleton::UpdateWorldTransform() {
    Matrix2D root = Matrix2D::TRS({x, y}, 0, scaleX, scaleY);
    for (Bone& b : bones_) {
        Matrix2D local = Matrix2D::TRS({b.x, b.y}, b.rotation, b.scaleX, b.scaleY);
        b.world_ = (b.parent_ ? b.parent_->world_ : root) * local;
    }
}

}  // namespace Platform
