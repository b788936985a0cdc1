#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Matrix2D.h"
#include "platform/render/Sprite.h"

namespace Platform {

// The shared, read-only description of a skeleton: bones in a hierarchy with their setup
// pose, slots (what is drawn on which bone, in draw order), skins of attachments by name
// and keyed animations by name. Made by SkeletonLoader from JSON (SKELETON_FORMAT.md);
// Skeleton and AnimationState are the per-object instances over it.
class SkeletonData {
public:
    struct BoneData {
        std::string name;
        int parent = -1;  // index of an earlier bone, -1 for a root
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
        float length = 0;  // for tools; not drawn
    };

    struct SlotData {
        std::string name;
        int bone = 0;
        Color color = Color::White();  // setup colour and alpha
        std::string attachment;        // setup attachment name; empty for none
    };

    // Something drawn in a slot: a sprite placed relative to the slot's bone.
    struct Attachment {
        std::string name;
        std::shared_ptr<const Sprite> sprite;
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
        Color color = Color::White();
        Matrix2D local;  // TRS of the placement above
    };

    // Orders (slot, attachment name) keys, and finds them by a string_view name.
    struct SkinKeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            if (a.first != b.first) return a.first < b.first;
            return std::string_view(a.second) < std::string_view(b.second);
        }
    };

    struct Skin {
        std::string name;
        std::map<std::pair<int, std::string>, Attachment, SkinKeyLess> attachments;
        const Attachment* Find(int slot, std::string_view attachment) const;
    };

    enum class Curve { Linear, Stepped };

    enum class BoneProperty { Translate, Rotate, Scale };
    // Translate keys are offsets from the setup position, rotate keys degrees added to the
    // setup rotation (value.x), scale keys factors of the setup scale.
    struct BoneKey {
        float time = 0;
        Vector2 value;
        Curve curve = Curve::Linear;  // how to reach the next key
    };
    struct BoneTimeline {
        int bone = 0;
        BoneProperty property = BoneProperty::Translate;
        std::vector<BoneKey> keys;
    };

    struct ColorKey {
        float time = 0;
        Color color;
        Curve curve = Curve::Linear;
    };
    // Whole colours, or (alphaOnly) the alpha channel alone, keeping the slot's rgb.
    struct SlotColorTimeline {
        int slot = 0;
        bool alphaOnly = false;
        std::vector<ColorKey> keys;
    };

    struct AttachmentKey {
        float time = 0;
        std::string attachment;  // empty hides the slot's attachment
    };
    struct AttachmentTimeline {
        int slot = 0;
        std::vector<AttachmentKey> keys;
    };

    // A named moment of an animation, raised to game code as the animation passes it.
    struct EventKey {
        float time = 0;
        std::string name;
        int intValue = 0;
        float floatValue = 0;
        std::string stringValue;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<BoneTimeline> bones;
        std::vector<SlotColorTimeline> colors;
        std::vector<AttachmentTimeline> attachments;
        std::vector<EventKey> events;  // by time
        std::vector<int> keyedBones;   // sorted bone indices any bone timeline keys
        bool KeysBone(int bone) const;
    };

    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in setup draw order, back to front
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Animation, std::less<>> animations;

    static constexpr std::string_view kDefaultSkin = "default";

    // Indices, or -1.
    int FindBone(std::string_view bone) const;
    int FindSlot(std::string_view slot) const;
    const Skin* FindSkin(std::string_view skin) const;
    const Skin* defaultSkin() const { return FindSkin(kDefaultSkin); }
    const Animation* FindAnimation(std::string_view animation) const;
};

}  // namespace Platform
