#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/render/Skeleton.h"
#include "platform/render/SkeletonData.h"
#include "platform/render/TrackEntry.h"

namespace Platform {

// Plays a skeleton's animations on numbered tracks. Each track has one current entry
// and a queue; higher tracks are applied over lower ones, so a track keys only what its
// animations key (for example the hands over the body). Time only moves in Update;
// Apply poses a skeleton from the current times and may run any number of times.
//
// Events (raised during Update, in time order): start when an entry begins; key events
// as their times pass; complete each time an entry finishes a loop (loop count 1, 2, ...)
// or, once, when a one-shot reaches its end (it then holds its last pose on the track);
// end when an entry leaves its track (replaced, cleared, or followed by a queued one).
// A handler may set or clear animations; the track then carries on with the new entry
// from the next Update.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }
    // Clears every track (raising end) and plays from the new data.
    void SetData(std::shared_ptr<const SkeletonData> data);

    // Replaces what plays on `track` (its queue too) with `animation` from its start.
    // Throws KeyNotFoundException naming the skeleton and the animation when there is no
    // such animation, IndexOutOfRangeException for a negative track.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
    // Queues `animation` after the last entry of `track`: it starts `delay` seconds after
    // that entry next completes (the end of a one-shot, the end of the loop in progress of
    // a looping one). On an empty track it starts after `delay` seconds.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view animation, bool loop,
                                             float delay);
    void ClearTrack(int track);
    void ClearTracks();
    // The current entry of `track`, or null.
    TrackEntry* GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Mix duration given to new entries.
    float defaultMix() const { return defaultMix_; }
    void SetDefaultMix(float seconds) { defaultMix_ = seconds < 0 ? 0 : seconds; }

    // Advances every track by `delta` seconds (times the time scales), raising events.
    void Update(float delta);
    // Poses the skeleton's bones and slots from the tracks, over its current local pose
    // (bones are usually put in their setup pose first). World transforms are not updated.
    void Apply(Skeleton& skeleton) const;

    Event<TrackEntry&> onStart;
    Event<TrackEntry&> onEnd;
    Event<int, TrackEntry&, int> onComplete;  // track index, entry, loop count
    Event<TrackEntry&, const SkeletonData::EventKey&> onEvent;

private:
    using EntryPtr = std::shared_ptr<TrackEntry>;
    EntryPtr NewEntry(int track, std::string_view animation, bool loop);
    void EndEntry(const EntryPtr& entry);
    bool IsCurrent(std::size_t track, const EntryPtr& entry) const {
        return track < tracks_.size() && tracks_[track] == entry;
    }
    void AdvanceTrack(std::size_t track, double delta);
    // Moves the entry's clock by `step`, raising its key events and completions; false
    // when a handler took the entry off its track.
    bool AdvanceEntry(std::size_t track, const EntryPtr& entry, double step);
    bool RaiseEvents(std::size_t track, const EntryPtr& entry, double low, double high,
                     bool includeLow);
    bool RaiseComplete(std::size_t track, const EntryPtr& entry, int loops);
    static void ApplyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha,
                           const SkeletonData::Animation* fadingFrom);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<EntryPtr> tracks_;
    float timeScale_ = 1;
    float defaultMix_ = 0;
};

}  // namespace Platform
