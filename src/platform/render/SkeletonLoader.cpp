/*
 * Turns a JSON document into a SkeletonData, checking names, keys and ranges as it goes. A Reader
 * fills one SkeletonData section by section, and each section resolves names against those read
 * before it, so the result mostly holds indices instead of names. Each read carries a path string
 * that ends up in the error text, so a failure points at the exact field. The data is handed out
 * as const once the whole document has passed.
 */
#include "platform/render/SkeletonLoader.h"

#include <algorithm>
#include <set>

#include "platform/render/RenderJson.h"
#include "platform/render/Shape.h"

namespace Platform {

using nlohmann::json;
using R = RenderJson;

namespace {

// Quotes a name for an error text, so that an empty name or one with spaces can still be seen.
std::string Quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Reads one document, once. It keeps references to the JSON and the picture resolver, so both must
// outlive it; FromJson meets this by using a temporary Reader within a single expression.
class Reader {
public:
    Reader(const json& root, std::string name, const SkeletonLoader::PictureResolver& pictures)
        : root_(root), pictures_(pictures) {
        data_ = std::make_shared<SkeletonData>();
        // A "name" in the document wins over the caller's. The checks come first because the
        // constructor runs before Read has made sure that the root is an object; without a string
        // here the caller's name stays.
        if (root.is_object() && root.contains("name") && root["name"].is_string()) {
            name = root["name"].get<std::string>();
        }
        data_->name = name;
        where_ = "skeleton '" + name + "': ";
    }

    std::shared_ptr<const SkeletonData> Read() {
        R::RequireObject(root_, where_ + "the document");
        R::CheckKeys(root_, {"name", "bones", "slots", "shapes", "skins", "animations"}, where_);
        // The order matters: slots look up bones, skins look up slots and shapes, and animations
        // look up bones and slots. Moving a step ahead of what it depends on would make valid
        // names fail as unknown.
        ReadBones();
        ReadSlots();
        ReadShapes();
        ReadSkins();
        ReadAnimations();
        return data_;
    }

private:
    std::string At(std::string_view key) const { return where_ + std::string(key); }

    void ReadBones() {
        const json& bones = R::Require(root_, "bones", where_);
        std::string at = At("bones");
        R::RequireArray(bones, at);
        if (bones.empty()) R::Fail(at, "a skeleton needs at least one bone");
        for (std::size_t i = 0; i < bones.size(); ++i) {
            std::string w = R::Path(at, i);
            const json& b = bones[i];
            R::CheckKeys(b, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"},
                         w);
            SkeletonData::BoneData bone;
            bone.name = Name(b, w);
            // The bone is not in the list yet, so a hit here means an earlier entry has the same
            // name. Names must be unique because slots, parents and animations refer to bones by
            // name.
            if (data_->FindBone(bone.name) >= 0)
                R::Fail(R::Path(w, "name"), "bone " + Quote(bone.name) + " is listed twice");
            if (const json* p = R::Find(b, "parent", w)) {
                std::string parent = R::String(*p, R::Path(w, "parent"));
                // Only bones already in the list can be found, so a parent's index is lower than
                // its child's. That rules out cycles and a bone being its own parent, and
                // Skeleton::UpdateWorldTransform relies on it. With "hip" then "arm" whose parent
                // is "hip", arm gets parent 0; listed the other way round, arm fails.
                bone.parent = data_->FindBone(parent);
                if (bone.parent < 0) {
                    R::Fail(R::Path(w, "parent"), "no earlier bone named " + Quote(parent) +
                                                      " (parents come before their children)");
                }
            }
            bone.x = R::NumberOr(b, "x", 0, w);
            bone.y = R::NumberOr(b, "y", 0, w);
            bone.rotation = R::NumberOr(b, "rotation", 0, w);
            bone.scaleX = R::NumberOr(b, "scaleX", 1, w);
            bone.scaleY = R::NumberOr(b, "scaleY", 1, w);
            bone.length = R::NumberOr(b, "length", 0, w);
            data_->bones.push_back(std::move(bone));
        }
    }

    void ReadSlots() {
        const json* slots = R::Find(root_, "slots", where_);
        if (slots == nullptr) return;
        std::string at = At("slots");
        R::RequireArray(*slots, at);
        // The array order is kept as it stands and becomes the setup draw order, so the first slot
        // is drawn furthest back.
        for (std::size_t i = 0; i < slots->size(); ++i) {
            std::string w = R::Path(at, i);
            const json& s = (*slots)[i];
            R::CheckKeys(s, {"name", "bone", "color", "attachment"}, w);
            SkeletonData::SlotData slot;
            slot.name = Name(s, w);
            if (data_->FindSlot(slot.name) >= 0)
                R::Fail(R::Path(w, "name"), "slot " + Quote(slot.name) + " is listed twice");
            slot.bone = BoneIndex(R::Require(s, "bone", w), R::Path(w, "bone"));
            slot.color = R::ColorOr(s, "color", Color::White(), w);
            // An explicit null means the same as a missing key: the slot starts with no
            // attachment. The name is not looked up here, since skins are read later and each may
            // or may not supply it.
            if (const json* a = R::Find(s, "attachment", w); a != nullptr && !a->is_null()) {
                slot.attachment = R::String(*a, R::Path(w, "attachment"));
            }
            data_->slots.push_back(std::move(slot));
        }
    }

    // Parses the named shapes once so that several attachments can refer to them. They live only
    // in the Reader; the finished data holds the sprites made from them.
    void ReadShapes() {
        const json* shapes = R::Find(root_, "shapes", where_);
        if (shapes == nullptr) return;
        std::string at = At("shapes");
        R::RequireObject(*shapes, at);
        for (auto it = shapes->begin(); it != shapes->end(); ++it) {
            shapes_.emplace(it.key(), Shape::FromJson(it.value(), R::Path(at, it.key())));
        }
    }

    void ReadSkins() {
        const json* skins = R::Find(root_, "skins", where_);
        if (skins != nullptr) {
            std::string at = At("skins");
            R::RequireObject(*skins, at);
            for (auto it = skins->begin(); it != skins->end(); ++it) {
                ReadSkin(it.key(), it.value(), R::Path(at, it.key()));
            }
        }
        // Skeleton's constructor throws when there is no default skin, so a document that leaves
        // it out gets an empty one. Lookups falling back to it then simply find nothing.
        if (data_->FindSkin(SkeletonData::kDefaultSkin) == nullptr) {
            SkeletonData::Skin empty;
            empty.name = std::string(SkeletonData::kDefaultSkin);
            data_->skins.emplace(empty.name, std::move(empty));
        }
    }

    // Reads one skin as slot name, then attachment name, then the attachment. Slot names become
    // indices here, so an attachment is later found by slot index and name.
    void ReadSkin(const std::string& name, const json& j, const std::string& w) {
        SkeletonData::Skin skin;
        skin.name = name;
        R::RequireObject(j, w);
        for (auto s = j.begin(); s != j.end(); ++s) {
            std::string sw = R::Path(w, s.key());
            int slot = data_->FindSlot(s.key());
            if (slot < 0) R::Fail(sw, "no slot named " + Quote(s.key()));
            R::RequireObject(s.value(), sw);
            for (auto a = s.value().begin(); a != s.value().end(); ++a) {
                SkeletonData::Attachment attachment =
                    ReadAttachment(a.key(), a.value(), R::Path(sw, a.key()));
                // The slot index is part of the key, so slots 3 and 4 can each have their own
                // attachment called "hat".
                skin.attachments.emplace(std::make_pair(slot, a.key()), std::move(attachment));
            }
        }
        data_->skins.emplace(name, std::move(skin));
    }

    // Builds the sprite from a shape or a picture, then adds the placement and colour, which work
    // the same way for both.
    SkeletonData::Attachment ReadAttachment(const std::string& name, const json& j,
                                            const std::string& w) {
        R::CheckKeys(j,
                     {"shape", "picture", "rect", "width", "height", "pivot", "x", "y", "rotation",
                      "scaleX", "scaleY", "color"},
                     w);
        SkeletonData::Attachment a;
        a.name = name;
        const json* shape = R::Find(j, "shape", w);
        const json* picture = R::Find(j, "picture", w);
        // The two sides are equal when both keys are missing and when both are given, so this one
        // test refuses both cases.
        if ((shape == nullptr) == (picture == nullptr))
            R::Fail(w, "an attachment needs either \"shape\" or \"picture\"");
        if (shape != nullptr) {
            std::string sw = R::Path(w, "shape");
            // A string refers to an entry of "shapes"; anything else is read as a shape written in
            // place.
            if (shape->is_string()) {
                auto it = shapes_.find(shape->get<std::string>());
                if (it == shapes_.end())
                    R::Fail(sw, "no shape named " + Quote(shape->get<std::string>()) +
                                    " in \"shapes\"");
                a.sprite = Sprite::FromShape(it->second, name);
            } else {
                a.sprite = Sprite::FromShape(Shape::FromJson(*shape, sw), name);
            }
        } else {
            std::string pw = R::Path(w, "picture");
            std::string pictureName = R::String(*picture, pw);
            // Having no resolver and a resolver that returns null end in the same error below.
            std::shared_ptr<const Picture> pic = pictures_ ? pictures_(pictureName) : nullptr;
            if (!pic) R::Fail(pw, "no picture named " + Quote(pictureName));
            std::optional<Picture::Rect> rect;
            if (const json* r = R::Find(j, "rect", w)) {
                std::string rw = R::Path(w, "rect");
                if (!r->is_array() || r->size() != 4)
                    R::Fail(rw, "expected [x, y, width, height] in pixels");
                rect = Picture::Rect{
                    R::Integer((*r)[0], R::Path(rw, 0)), R::Integer((*r)[1], R::Path(rw, 1)),
                    R::Integer((*r)[2], R::Path(rw, 2)), R::Integer((*r)[3], R::Path(rw, 3))};
                if (rect->x < 0 || rect->y < 0 || rect->width <= 0 || rect->height <= 0 ||
                    rect->x + rect->width > pic->width() ||
                    rect->y + rect->height > pic->height()) {
                    R::Fail(rw, "not inside the " + std::to_string(pic->width()) + "x" +
                                    std::to_string(pic->height()) + " picture");
                }
            }
            Picture::Rect full = rect.value_or(pic->bounds());
            // Width and height fall back separately to the pixel size divided by the default
            // density. Giving only "width" therefore leaves the height as it was and stretches the
            // picture instead of scaling it evenly.
            float width = R::NumberOr(
                j, "width", static_cast<float>(full.width) / Sprite::kDefaultPixelsPerUnit, w);
            float height = R::NumberOr(
                j, "height", static_cast<float>(full.height) / Sprite::kDefaultPixelsPerUnit, w);
            // Written as a negation so that NaN is refused too, which a test for width <= 0 would
            // let through.
            if (!(width > 0)) R::Fail(R::Path(w, "width"), "must be above 0");
            if (!(height > 0)) R::Fail(R::Path(w, "height"), "must be above 0");
            Vector2 pivot = R::VectorOr(j, "pivot", {0.5f, 0.5f}, w);
            a.sprite = Sprite::FromPictureSized(pic, full, {width, height}, pivot, name);
        }
        a.x = R::NumberOr(j, "x", 0, w);
        a.y = R::NumberOr(j, "y", 0, w);
        a.rotation = R::NumberOr(j, "rotation", 0, w);
        a.scaleX = R::NumberOr(j, "scaleX", 1, w);
        a.scaleY = R::NumberOr(j, "scaleY", 1, w);
        a.color = R::ColorOr(j, "color", Color::White(), w);
        // Worked out once here, since drawing uses this matrix and not the separate fields. Code
        // that changes the placement later must rebuild it.
        a.local = Matrix2D::TRS({a.x, a.y}, a.rotation, a.scaleX, a.scaleY);
        return a;
    }

    void ReadAnimations() {
        const json* animations = R::Find(root_, "animations", where_);
        if (animations == nullptr) return;
        std::string at = At("animations");
        R::RequireObject(*animations, at);
        for (auto it = animations->begin(); it != animations->end(); ++it) {
            data_->animations.emplace(it.key(),
                                      ReadAnimation(it.key(), it.value(), R::Path(at, it.key())));
        }
    }

    // Reads the bone, slot and event keys of one animation. All of them pass through ForKeys,
    // which raises lastKey to the latest time seen, and that value then sets or checks the
    // duration.
    SkeletonData::Animation ReadAnimation(const std::string& name, const json& j,
                                          const std::string& w) {
        R::CheckKeys(j, {"duration", "bones", "slots", "events"}, w);
        SkeletonData::Animation anim;
        anim.name = name;
        float lastKey = 0;
        if (const json* bones = R::Find(j, "bones", w)) {
            std::string bw = R::Path(w, "bones");
            R::RequireObject(*bones, bw);
            for (auto b = bones->begin(); b != bones->end(); ++b) {
                std::string bwn = R::Path(bw, b.key());
                int bone = data_->FindBone(b.key());
                if (bone < 0) R::Fail(bwn, "no bone named " + Quote(b.key()));
                R::CheckKeys(b.value(), {"translate", "rotate", "scale"}, bwn);
                // Each property present becomes a timeline of its own, so a bone with "translate"
                // and "rotate" adds two timelines and two entries to keyedBones.
                for (const auto& kind :
                     {std::pair{"translate", SkeletonData::BoneProperty::Translate},
                      std::pair{"rotate", SkeletonData::BoneProperty::Rotate},
                      std::pair{"scale", SkeletonData::BoneProperty::Scale}}) {
                    const char* key = kind.first;
                    const SkeletonData::BoneProperty property = kind.second;
                    const json* keys = R::Find(b.value(), key, bwn);
                    if (keys == nullptr) continue;
                    SkeletonData::BoneTimeline timeline;
                    timeline.bone = bone;
                    timeline.property = property;
                    std::string kw = R::Path(bwn, key);
                    ForKeys(*keys, kw, lastKey,
                            [&](const json& k, const std::string& at, float time) {
                                SkeletonData::BoneKey key;
                                key.time = time;
                                key.curve = CurveOf(k, at);
                                // The permitted fields depend on the property, so an "angle" in a
                                // translate key is an error and not silently ignored. A rotate key
                                // uses only value.x.
                                if (property == SkeletonData::BoneProperty::Rotate) {
                                    R::CheckKeys(k, {"time", "curve", "angle"}, at);
                                    key.value.x =
                                        R::Number(R::Require(k, "angle", at), R::Path(at, "angle"));
                                } else {
                                    R::CheckKeys(k, {"time", "curve", "x", "y"}, at);
                                    // A missing axis gets the value that changes nothing: 1 for a
                                    // scale factor, 0 for an offset. So {"x": 2} means (2, 1) for
                                    // scale and (2, 0) for translate.
                                    float fallback =
                                        property == SkeletonData::BoneProperty::Scale ? 1.0f : 0.0f;
                                    key.value = {R::NumberOr(k, "x", fallback, at),
                                                 R::NumberOr(k, "y", fallback, at)};
                                }
                                timeline.keys.push_back(key);
                            });
                    anim.bones.push_back(std::move(timeline));
                    anim.keyedBones.push_back(bone);
                }
            }
        }
        if (const json* slots = R::Find(j, "slots", w)) {
            std::string sw = R::Path(w, "slots");
            R::RequireObject(*slots, sw);
            for (auto s = slots->begin(); s != slots->end(); ++s) {
                std::string swn = R::Path(sw, s.key());
                int slot = data_->FindSlot(s.key());
                if (slot < 0) R::Fail(swn, "no slot named " + Quote(s.key()));
                R::CheckKeys(s.value(), {"color", "alpha", "attachment"}, swn);
                // "color" and "alpha" are read into separate timelines, and a slot may have both;
                // "color" is then added first.
                for (const char* kind : {"color", "alpha"}) {
                    const json* keys = R::Find(s.value(), kind, swn);
                    if (keys == nullptr) continue;
                    bool alpha = std::string_view(kind) == "alpha";
                    SkeletonData::SlotColorTimeline timeline;
                    timeline.slot = slot;
                    timeline.alphaOnly = alpha;
                    ForKeys(*keys, R::Path(swn, kind), lastKey,
                            [&](const json& k, const std::string& at, float time) {
                                SkeletonData::ColorKey key;
                                key.time = time;
                                key.curve = CurveOf(k, at);
                                if (alpha) {
                                    R::CheckKeys(k, {"time", "curve", "alpha"}, at);
                                    float a =
                                        R::Number(R::Require(k, "alpha", at), R::Path(at, "alpha"));
                                    if (a < 0 || a > 1)
                                        R::Fail(R::Path(at, "alpha"), "must be 0..1");
                                    // Only the alpha counts in an alphaOnly timeline; the white is
                                    // a filler because ColorKey stores a whole colour.
                                    key.color = Color(1, 1, 1, a);
                                } else {
                                    R::CheckKeys(k, {"time", "curve", "color"}, at);
                                    key.color = R::ColorOf(R::Require(k, "color", at),
                                                           R::Path(at, "color"));
                                }
                                timeline.keys.push_back(key);
                            });
                    anim.colors.push_back(std::move(timeline));
                }
                if (const json* keys = R::Find(s.value(), "attachment", swn)) {
                    SkeletonData::AttachmentTimeline timeline;
                    timeline.slot = slot;
                    ForKeys(*keys, R::Path(swn, "attachment"), lastKey,
                            [&](const json& k, const std::string& at, float time) {
                                R::CheckKeys(k, {"time", "name"}, at);
                                const json& n = R::Require(k, "name", at);
                                SkeletonData::AttachmentKey key;
                                key.time = time;
                                // "name" must be present, but null is allowed and leaves the
                                // string empty, which hides the attachment. Other names are not
                                // checked against the skins, because the skin in use is chosen per
                                // Skeleton.
                                if (!n.is_null())
                                    key.attachment = R::String(n, R::Path(at, "name"));
                                timeline.keys.push_back(std::move(key));
                            });
                    anim.attachments.push_back(std::move(timeline));
                }
            }
        }
        if (const json* events = R::Find(j, "events", w)) {
            // Events form one array for the whole animation, so the order check in ForKeys also
            // keeps anim.events sorted by time. Events at the same time stay in document order.
            ForKeys(*events, R::Path(w, "events"), lastKey,
                    [&](const json& k, const std::string& at, float time) {
                        R::CheckKeys(k, {"time", "name", "int", "float", "string"}, at);
                        SkeletonData::EventKey e;
                        e.time = time;
                        e.name = Name(k, at);
                        e.intValue = R::IntegerOr(k, "int", 0, at);
                        e.floatValue = R::NumberOr(k, "float", 0, at);
                        e.stringValue = R::StringOr(k, "string", "", at);
                        anim.events.push_back(std::move(e));
                    });
        }
        // With keys ending at 0.5 s and 1.2 s the duration is 1.2. An explicit 2.0 is accepted and
        // extends the animation past its last key, while 1.0 fails because it would cut keys off.
        // With no keys and no "duration" it is 0.
        anim.duration = lastKey;
        if (const json* d = R::Find(j, "duration", w)) {
            anim.duration = R::Number(*d, R::Path(w, "duration"));
            if (anim.duration < lastKey) {
                R::Fail(R::Path(w, "duration"),
                        "is shorter than the last key at " + std::to_string(lastKey) + " s");
            }
        }
        // std::unique drops only neighbouring repeats, and KeysBone does a binary search, so the
        // sort has to come first. For example, [2, 0, 0] becomes [0, 0, 2] and then [0, 2].
        std::sort(anim.keyedBones.begin(), anim.keyedBones.end());
        anim.keyedBones.erase(std::unique(anim.keyedBones.begin(), anim.keyedBones.end()),
                              anim.keyedBones.end());
        return anim;
    }

    // Keys: a non-empty array of objects with a "time" that never goes back.
    template <class F>
    void ForKeys(const json& keys, const std::string& w, float& lastKey, F&& read) {
        R::RequireArray(keys, w);
        if (keys.empty()) R::Fail(w, "needs at least one key");
        // Starts afresh for each array, unlike lastKey, which the caller shares between arrays.
        // Timelines are thus ordered within themselves but not against each other.
        float previous = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            std::string at = R::Path(w, i);
            R::RequireObject(keys[i], at);
            // A missing "time" counts as 0, which suits the first key; after a key at 0.5 it fails
            // as going back.
            float time = R::NumberOr(keys[i], "time", 0, at);
            if (time < 0) R::Fail(R::Path(at, "time"), "must not be negative");
            // Equal times pass, so 0, 0.5, 0.5 is valid and 0, 0.5, 0.4 fails at the third key.
            if (time < previous) R::Fail(R::Path(at, "time"), "comes before the previous key");
            previous = time;
            lastKey = std::max(lastKey, time);
            // Called after the time checks, so the callbacks can append their keys without testing
            // the order themselves.
            read(keys[i], at, time);
        }
    }

    // A key without "curve" is linear. The function ends in R::Fail with no return after it, so it
    // depends on Fail not returning.
    static SkeletonData::Curve CurveOf(const json& k, const std::string& at) {
        std::string curve = R::StringOr(k, "curve", "linear", at);
        if (curve == "linear") return SkeletonData::Curve::Linear;
        if (curve == "stepped") return SkeletonData::Curve::Stepped;
        R::Fail(R::Path(at, "curve"), "expected \"linear\" or \"stepped\", not " + Quote(curve));
    }

    // Reads the required name shared by bones, slots and events. An empty one is refused here, so
    // it cannot end up in the lists that are searched by name.
    static std::string Name(const json& j, const std::string& w) {
        std::string name = R::String(R::Require(j, "name", w), R::Path(w, "name"));
        if (name.empty()) R::Fail(R::Path(w, "name"), "must not be empty");
        return name;
    }

    // Resolves a bone name to its index, or fails at path w; it needs the bones to have been read.
    int BoneIndex(const json& j, const std::string& w) const {
        std::string bone = R::String(j, w);
        int index = data_->FindBone(bone);
        if (index < 0) R::Fail(w, "no bone named " + Quote(bone));
        return index;
    }

    const json& root_;
    const SkeletonLoader::PictureResolver& pictures_;
    // Writable only while reading; Read returns it as a pointer to const.
    std::shared_ptr<SkeletonData> data_;
    std::string where_;
    std::map<std::string, Shape, std::less<>> shapes_;
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonLoader::FromJson(const json& j, const std::string& name,
                                                             const PictureResolver& pictures) {
    return Reader(j, name, pictures).Read();
}

// Parse errors carry the caller's name, as the document's own is not known yet. The parsed JSON is
// a temporary that lives until FromJson has returned, which is long enough for the reference the
// Reader holds.
std::shared_ptr<const SkeletonData> SkeletonLoader::FromText(std::string_view text,
                                                             const std::string& name,
                                                             const PictureResolver& pictures) {
    return FromJson(R::Parse(text, "skeleton '" + name + "'"), name, pictures);
}

}  // namespace Platform
