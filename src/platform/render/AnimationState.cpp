/*
 * Plays animations in two separate phases. Update moves the clocks and raises events, while Apply
 * only reads those clocks to pose a skeleton. Each slot of tracks_ holds the current entry, which
 * links to its queue through next_ and to the entry it fades out from through mixingFrom_.
 * Handlers run in the middle of an update and may replace entries, so after raising start, key and
 * complete events the code uses IsCurrent to decide whether to go on. Entries point into the
 * skeleton data, so that data has to stay in place while they play.
 */
#include "platform/render/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Exceptions.h"

namespace Platform {

namespace {

// Needs keys sorted by time. With keys at 0, 1 and 2, time 1 gives index 1, and among equal times
// the last key wins. An empty list also gives 0, so a caller that indexes with the result needs at
// least one key.
template <class Key>
std::size_t KeyBefore(const std::vector<Key>& keys, float time) {
    // The last key at or before `time` (0 when time is before every key).
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
    return it == keys.begin() ? 0 : static_cast<std::size_t>(it - keys.begin()) - 1;
}

// Interpolation factor from key i to key i + 1 at `time` (0 for stepped or past the end).
template <class Key>
float Factor(const std::vector<Key>& keys, std::size_t i, float time) {
    // Before the first key and from the last key on there is nothing to blend, so the nearest
    // key's value holds.
    if (i + 1 >= keys.size() || time <= keys[i].time) return 0;
    if (keys[i].curve == SkeletonData::Curve::Stepped) return 0;
    float span = keys[i + 1].time - keys[i].time;
    // Keys at 1 and 3 sampled at 1.5 give 0.5 / 2 = 0.25.
    return span > 0 ? std::clamp((time - keys[i].time) / span, 0.0f, 1.0f) : 1.0f;
}

Vector2 Sample(const std::vector<SkeletonData::BoneKey>& keys, float time) {
    std::size_t i = KeyBefore(keys, time);
    float t = Factor(keys, i, time);
    // A factor above 0 implies that key i + 1 exists, so the index stays in range.
    return t > 0 ? Vector2::Lerp(keys[i].value, keys[i + 1].value, t) : keys[i].value;
}

Color Sample(const std::vector<SkeletonData::ColorKey>& keys, float time) {
    std::size_t i = KeyBefore(keys, time);
    float t = Factor(keys, i, time);
    return t > 0 ? Color::Lerp(keys[i].color, keys[i + 1].color, t) : keys[i].color;
}

float Mix(float from, float to, float alpha) {
    return from + (to - from) * alpha;
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// Tracks are cleared before the swap because their entries hold raw pointers obtained from the old
// data. End handlers therefore still run with the old data in place.
void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    ClearTracks();
    data_ = std::move(data);
}

// Checks everything before changing anything, so a throw leaves the tracks as they were. It only
// makes room for the entry, and the caller places it: asking for track 3 on an empty state creates
// four slots, all still null.
AnimationState::EntryPtr AnimationState::NewEntry(int track, std::string_view animation,
                                                  bool loop) {
    if (track < 0)
        throw IndexOutOfRangeException("animation track " + std::to_string(track) + " is negative");
    if (!data_)
        throw InvalidOperationException("animation state: no skeleton data to play \"" +
                                        std::string(animation) + "\"");
    const SkeletonData::Animation* anim = data_->FindAnimation(animation);
    if (anim == nullptr) {
        throw KeyNotFoundException("skeleton '" + data_->name + "' has no animation \"" +
                                   std::string(animation) + "\"");
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->animation_ = anim;
    entry->trackIndex_ = track;
    entry->loop_ = loop;
    // Copied at creation, so a later SetDefaultMix does not reach entries that already exist.
    entry->mixDuration_ = defaultMix_;
    if (tracks_.size() <= static_cast<std::size_t>(track))
        tracks_.resize(static_cast<std::size_t>(track) + 1);
    return entry;
}

void AnimationState::EndEntry(const EntryPtr& entry) {
    if (entry->ended_) return;
    // Set before raising, so a handler that leads back here for the same entry cannot raise end
    // twice.
    entry->ended_ = true;
    entry->onEnd.Raise(*entry);
    onEnd.Raise(*entry);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view animation,
                                                         bool loop) {
    EntryPtr entry = NewEntry(track, animation, loop);
    EntryPtr current = tracks_[static_cast<std::size_t>(track)];
    // The new entry takes the slot before end is raised, so an end handler sees it as current. Its
    // own start event waits for the next Update.
    tracks_[static_cast<std::size_t>(track)] = entry;
    if (current) {
        current->next_.reset();
        // Only one outgoing entry is kept per fade. Without this cut, rapid replacements would
        // build a growing chain of old entries.
        current->mixingFrom_.reset();
        entry->mixingFrom_ = current;
        EndEntry(current);
    }
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view animation,
                                                         bool loop, float delay) {
    EntryPtr entry = NewEntry(track, animation, loop);
    EntryPtr last = tracks_[static_cast<std::size_t>(track)];
    if (!last) {
        // A negative clock serves as the countdown: a delay of 2 starts at -2, and the entry
        // begins when its clock reaches 0. Negative delays count as 0 here.
        entry->trackTime_ = -std::max(0.0f, delay);
        tracks_[static_cast<std::size_t>(track)] = entry;
        return entry;
    }
    while (last->next_) last = last->next_;
    double d = last->duration();
    double base;
    if (!last->loop_) {
        base = d;
    } else if (d <= 0) {
        // A loop without length has no next end, so the wait counts from its present time. This
        // also avoids dividing by zero below.
        base = std::max(last->trackTime_, 0.0);
    } else {
        // The end of the loop in progress: with length 2 and clock 5, floor(2.5) + 1 = 3 loops, so
        // 6. Exactly on a boundary, such as 4, it is again the following end, 6.
        base = (std::floor(std::max(last->trackTime_, 0.0) / d) + 1) * d;
    }
    // Measured on the previous entry's own clock, so that entry's time scale stretches or shortens
    // the wait. A negative delay starts earlier, but not before 0.
    entry->startAt_ = std::max(0.0, base + delay);
    last->next_ = entry;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    // The slot is emptied before end is raised, so an animation set by an end handler on this
    // track is not wiped by this call.
    EntryPtr current = std::move(tracks_[static_cast<std::size_t>(track)]);
    tracks_[static_cast<std::size_t>(track)].reset();
    if (current) {
        current->next_.reset();
        current->mixingFrom_.reset();
        EndEntry(current);
    }
}

void AnimationState::ClearTracks() {
    // The size is read again on each pass because an end handler may add tracks.
    for (std::size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
    tracks_.clear();
}

// The pointer does not own the entry; it stays valid only while the track or another shared
// pointer holds it.
TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)].get();
}

void AnimationState::Update(float delta) {
    double d = static_cast<double>(std::max(delta, 0.0f)) * timeScale_;
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        // This copy keeps the entry alive even if a handler removes it from the track.
        EntryPtr entry = tracks_[i];
        if (!entry) continue;
        // True once this step brings the countdown to 0: a clock at -0.1 with a step of 0.25
        // starts now. Start is raised ahead of the entry's key events.
        if (!entry->started_ && entry->trackTime_ + d * entry->timeScale_ >= 0) {
            entry->started_ = true;
            onStart.Raise(*entry);
            if (!IsCurrent(i, entry)) continue;
        }
        if (TrackEntry* from = entry->mixingFrom_.get()) {
            // The outgoing clock is moved directly rather than through AdvanceEntry, so a fading
            // animation keeps moving but raises no more key or complete events.
            from->trackTime_ += d * from->timeScale_;
            // The fade runs on the state's scaled time and ignores the entry's own time scale.
            entry->mixTime_ += d;
            if (entry->mixTime_ >= entry->mixDuration_) entry->mixingFrom_.reset();
        }
        AdvanceTrack(i, d);
    }
}

// Divides one update between the current entry and those queued behind it. With the clock at 0.9,
// the next start at 1.0 and a delta of 0.25, the current entry gets 0.1 and the next one 0.15, at
// time scales of 1.
void AnimationState::AdvanceTrack(std::size_t track, double delta) {
    double remaining = delta;
    for (;;) {
        EntryPtr current = tracks_[track];
        EntryPtr next = current->next_;
        double step = remaining * current->timeScale_;
        if (!next || current->trackTime_ + step < next->startAt_) {
            AdvanceEntry(track, current, step);
            return;
        }
        double needed = std::max(0.0, next->startAt_ - current->trackTime_);
        if (!AdvanceEntry(track, current, needed)) return;
        if (current->next_ != next) return;  // a handler changed the queue
        // Converts entry time back to track time: 0.1 on a clock running at scale 2 used up only
        // 0.05. A stopped clock passes nothing on.
        remaining =
            current->timeScale_ > 0 ? std::max(0.0, remaining - needed / current->timeScale_) : 0;
        tracks_[track] = next;
        current->next_.reset();
        current->mixingFrom_.reset();
        next->mixingFrom_ = current;
        EndEntry(current);
        if (!IsCurrent(track, next)) return;
        // Marked here so that the next Update does not raise start a second time.
        next->started_ = true;
        onStart.Raise(*next);
        if (!IsCurrent(track, next)) return;
    }
}

// Relies on events sorted by time, since it stops at the first one past `high`. `low` is normally
// excluded, so an event exactly where two steps meet fires once, in the earlier step.
bool AnimationState::RaiseEvents(std::size_t track, const EntryPtr& entry, double low, double high,
                                 bool includeLow) {
    for (const SkeletonData::EventKey& e : entry->animation_->events) {
        double t = e.time;
        if (t > high) break;
        if (t < low || (t == low && !includeLow)) continue;
        entry->onEvent.Raise(*entry, e);
        onEvent.Raise(*entry, e);
        if (!IsCurrent(track, entry)) return false;
    }
    return true;
}

bool AnimationState::RaiseComplete(std::size_t track, const EntryPtr& entry, int loops) {
    // Stored before raising, so handlers already read the new count.
    entry->completedLoops_ = loops;
    entry->onComplete.Raise(*entry, loops);
    onComplete.Raise(entry->trackIndex_, *entry, loops);
    return IsCurrent(track, entry);
}

bool AnimationState::AdvanceEntry(std::size_t track, const EntryPtr& entry, double step) {
    double from = entry->trackTime_;
    double to = from + step;
    entry->trackTime_ = to;
    // Either the countdown is still running, or the clock rests at 0 and the events there have
    // already fired.
    if (to < 0 || (to == 0 && from == 0 && entry->eventsStarted_)) return true;
    bool first = !entry->eventsStarted_;
    entry->eventsStarted_ = true;
    if (from < 0) from = 0;
    double d = entry->animation_->duration;

    if (!entry->loop_) {
        if (!RaiseEvents(track, entry, from, std::min(to, d), first)) return false;
        // The zero count makes a one-shot complete once, though its clock keeps running past the
        // end.
        if (entry->completedLoops_ == 0 && to >= d) return RaiseComplete(track, entry, 1);
        return true;
    }
    if (d <= 0 || (to - from) / d > 10000) {
        // No length (or loops far shorter than a frame): one completion an update.
        if (!RaiseEvents(track, entry, 0, d, true)) return false;
        return RaiseComplete(track, entry, entry->completedLoops_ + 1);
    }
    // Cycle k covers absolute times [k d, (k + 1) d]; events fire for absolute times in
    // (from, to], and at 0 on the very first advance.
    auto k = static_cast<long long>(std::floor(from / d));
    // With length 1, going from 0.5 to 2.25 covers (0.5, 1] and completes loop 1, then [0, 1] and
    // completes loop 2, then [0, 0.25] without completing.
    for (; static_cast<double>(k) * d <= to; ++k) {
        double start = static_cast<double>(k) * d;
        double low = from - start, high = to - start;
        // A negative `low` means this cycle began within the step, so its events at 0 are
        // included.
        if (!RaiseEvents(track, entry, std::max(low, 0.0), std::min(high, d), first || low < 0))
            return false;
        first = false;
        if (high >= d && low < d) {
            if (!RaiseComplete(track, entry, static_cast<int>(k) + 1)) return false;
        }
    }
    return true;
}

void AnimationState::ApplyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha,
                                const SkeletonData::Animation* fadingFrom) {
    const SkeletonData::Animation& anim = *entry.animation_;
    float time = entry.animationTime();
    auto& bones = skeleton.bones();
    for (const SkeletonData::BoneTimeline& tl : anim.bones) {
        Skeleton::Bone& bone = bones[static_cast<std::size_t>(tl.bone)];
        const SkeletonData::BoneData& setup = bone.data();
        // Bone keys are relative to the setup pose: translation and rotation are added, scale is
        // multiplied. A setup scale of 2 with a key of 1.5 aims at 3.
        Vector2 v = Sample(tl.keys, time);
        switch (tl.property) {
            case SkeletonData::BoneProperty::Translate:
                bone.x = Mix(bone.x, setup.x + v.x, alpha);
                bone.y = Mix(bone.y, setup.y + v.y, alpha);
                break;
            case SkeletonData::BoneProperty::Rotate:
                bone.rotation = Mix(bone.rotation, setup.rotation + v.x, alpha);
                break;
            case SkeletonData::BoneProperty::Scale:
                bone.scaleX = Mix(bone.scaleX, setup.scaleX * v.x, alpha);
                bone.scaleY = Mix(bone.scaleY, setup.scaleY * v.y, alpha);
                break;
        }
    }
    // Bones the faded-from animation moved and this one does not drift back to setup.
    if (fadingFrom != nullptr) {
        for (int b : fadingFrom->keyedBones) {
            if (anim.KeysBone(b)) continue;
            Skeleton::Bone& bone = bones[static_cast<std::size_t>(b)];
            const SkeletonData::BoneData& setup = bone.data();
            bone.x = Mix(bone.x, setup.x, alpha);
            bone.y = Mix(bone.y, setup.y, alpha);
            bone.rotation = Mix(bone.rotation, setup.rotation, alpha);
            bone.scaleX = Mix(bone.scaleX, setup.scaleX, alpha);
            bone.scaleY = Mix(bone.scaleY, setup.scaleY, alpha);
        }
    }
    auto& slots = skeleton.slots();
    for (const SkeletonData::SlotColorTimeline& tl : anim.colors) {
        Skeleton::Slot& slot = slots[static_cast<std::size_t>(tl.slot)];
        // Colour keys, unlike bone keys, are absolute and do not involve a setup value.
        Color c = Sample(tl.keys, time);
        if (tl.alphaOnly) {
            slot.color.a = Mix(slot.color.a, c.a, alpha);
        } else {
            slot.color = Color::Lerp(slot.color, c, alpha);
        }
    }
    // Attachments cannot be blended, so they switch halfway through the fade. Until then the
    // outgoing animation's attachments stay.
    if (alpha >= 0.5f) {
        for (const SkeletonData::AttachmentTimeline& tl : anim.attachments) {
            if (time < tl.keys.front().time) continue;
            const std::string& name = tl.keys[KeyBefore(tl.keys, time)].attachment;
            Skeleton::Slot& slot = slots[static_cast<std::size_t>(tl.slot)];
            if (slot.attachmentName() != name) slot.SetAttachment(name);
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Timelines address bones and slots by index, so the skeleton must share this very data
    // object.
    if (!data_ || skeleton.sharedData() != data_) return;
    for (const EntryPtr& entry : tracks_) {
        if (!entry) continue;
        float alpha = 1;
        const SkeletonData::Animation* fadingFrom = nullptr;
        if (entry->mixingFrom_ && entry->mixDuration_ > 0) {
            // The outgoing pose goes on at full strength first, then the new one is mixed over it.
            // After 0.1 of a 0.4 fade the new pose has weight 0.25.
            ApplyEntry(*entry->mixingFrom_, skeleton, 1, nullptr);
            alpha = static_cast<float>(std::clamp(entry->mixTime_ / entry->mixDuration_, 0.0, 1.0));
            fadingFrom = entry->mixingFrom_->animation_;
        }
        // An entry still counting down leaves the pose untouched.
        if (entry->trackTime_ >= 0) ApplyEntry(*entry, skeleton, alpha, fadingFrom);
    }
}

}  // namespace Platform
