#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Matrix2D.h"
#include "platform/render/SkeletonData.h"

namespace Platform {

// A pose of a skeleton: every bone's local placement and world (skeleton space) map,
// every slot's colour and attachment, the skin and the draw order. Game code may write
// bones and slots; animations write them when applied.
class Skeleton {
public:
    class Bone {
    public:
        const SkeletonData::BoneData& data() const { return *data_; }
        const std::string& name() const { return data_->name; }
        Bone* parent() const { return parent_; }

        // Local placement relative to the parent bone.
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

        void SetToSetupPose();
        // Bone space to skeleton space, as of the last UpdateWorldTransform.
        const Matrix2D& world() const { return world_; }
        Vector2 worldPosition() const { return {world_.tx, world_.ty}; }
        float worldRotation() const;
        Vector2 LocalToWorld(Vector2 local) const { return world_.Apply(local); }

    private:
        friend class Skeleton;
        const SkeletonData::BoneData* data_ = nullptr;
        Bone* parent_ = nullptr;
        Matrix2D world_;
    };

    class Slot {
    public:
        const SkeletonData::SlotData& data() const { return *data_; }
        const std::string& name() const { return data_->name; }
        int index() const { return index_; }
        Bone& bone() const { return *bone_; }

        // Multiplies the attachment's colours; alpha 0 hides the slot.
        Color color = Color::White();

        // The attachment shown, or null.
        const SkeletonData::Attachment* attachment() const { return attachment_; }
        // The name of the attachment asked for (it may have no attachment in the skin).
        const std::string& attachmentName() const { return attachmentName_; }
        // Shows the attachment of that name from the skeleton's skin (or the default
        // skin); empty hides. Returns false when no skin has it (the slot shows nothing).
        bool SetAttachment(std::string_view name);
        void SetToSetupPose();

    private:
        friend class Skeleton;
        const SkeletonData::SlotData* data_ = nullptr;
        Skeleton* skeleton_ = nullptr;
        Bone* bone_ = nullptr;
        int index_ = 0;
        const SkeletonData::Attachment* attachment_ = nullptr;
        std::string attachmentName_;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    // A skeleton of `data` wearing `skin` (the default skin when empty), in its setup
    // pose with its world transform updated; null without data.
    static std::unique_ptr<Skeleton> Posed(const std::shared_ptr<const SkeletonData>& data,
                                           std::string_view skin);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    // Slots back to front.
    std::vector<Slot*>& drawOrder() { return drawOrder_; }
    const std::vector<Slot*>& drawOrder() const { return drawOrder_; }

    // Null when there is none of that name.
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    // Switches to the named skin: every slot shows its current attachment name from the
    // new skin (or the default skin). Throws KeyNotFoundException naming the skeleton and
    // the skin when the data has no such skin; the pose is then unchanged.
    void SetSkin(std::string_view name);
    const SkeletonData::Skin* skin() const { return skin_; }
    const std::string& skinName() const { return skin_->name; }
    // The attachment of that name for a slot: from the skin, else the default skin.
    const SkeletonData::Attachment* GetAttachment(int slot, std::string_view name) const;
    // SetAttachment on the named slot; throws KeyNotFoundException for an unknown slot.
    bool SetAttachment(std::string_view slot, std::string_view attachment);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Colours, attachments and draw order.
    void SetSlotsToSetupPose();
    // Recomputes every bone's world map, parents first.
    void UpdateWorldTransform();

    // The whole skeleton: a tint and a placement of the root bones.
    Color color = Color::White();
    float x = 0, y = 0, scaleX = 1, scaleY = 1;

private:
    std::shared_ptr<const SkeletonData> data_;
    const SkeletonData::Skin* skin_ = nullptr;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Slot*> drawOrder_;
};

}  // namespace Platform
