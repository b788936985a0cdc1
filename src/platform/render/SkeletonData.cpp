/*
 * Lookups by name over the shared skeleton data; a miss is reported as -1 or null, not thrown, so
 * callers choose their own error.
 */
#include "platform/render/SkeletonData.h"

#include <algorithm>

namespace Platform {

const SkeletonData::Attachment* SkeletonData::Skin::Find(int slot,
                                                         std::string_view attachment) const {
    // The key holds a string_view, which SkinKeyLess can compare with the stored strings, so no
    // std::string is built per lookup.
    auto it = attachments.find(std::pair<int, std::string_view>(slot, attachment));
    return it == attachments.end() ? nullptr : &it->second;
}

bool SkeletonData::Animation::KeysBone(int bone) const {
    // Needs keyedBones in ascending order, which the loader ensures by sorting it once an
    // animation is read.
    return std::binary_search(keyedBones.begin(), keyedBones.end(), bone);
}

int SkeletonData::FindBone(std::string_view bone) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == bone) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::FindSlot(std::string_view slot) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == slot) return static_cast<int>(i);
    }
    return -1;
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view skin) const {
    auto it = skins.find(skin);
    return it == skins.end() ? nullptr : &it->second;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view animation) const {
    auto it = animations.find(animation);
    return it == animations.end() ? nullptr : &it->second;
}

}  // namespace Platform
