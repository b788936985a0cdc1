#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/render/SkeletonData.h"

namespace Platform {

// One animation played on a track of an AnimationState: its clock, looping, queueing
// and mixing. Entries are shared, so game code may keep one after it left its track.
class TrackEntry {
public:
    const SkeletonData::Animation& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    int trackIndex() const { return trackIndex_; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float duration() const { return animation_->duration; }

    // Seconds played (scaled by the time scales); negative while a delay runs.
    double trackTime() const { return trackTime_; }
    // Where in the animation the pose is taken: looped, or held at the end of a one-shot.
    float animationTime() const;
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Seconds over which this entry fades in over the one it replaced (0: at once).
    float mixDuration() const { return mixDuration_; }
    void SetMixDuration(float seconds) { mixDuration_ = seconds < 0 ? 0 : seconds; }
    // Completions so far: loops finished, or 1 once a one-shot reached its end.
    int completedLoops() const { return completedLoops_; }
    bool isComplete() const { return completedLoops_ > 0; }
    // The entry queued to follow this one, or null.
    TrackEntry* next() const { return next_.get(); }
    // While fading in: the entry it fades from.
    TrackEntry* mixingFrom() const { return mixingFrom_.get(); }
    bool hasEnded() const { return ended_; }

    // Raised for this entry only, before the state's events of the same kind.
    Event<TrackEntry&, int> onComplete;  // entry, loop count
    Event<TrackEntry&> onEnd;
    Event<TrackEntry&, const SkeletonData::EventKey&> onEvent;

private:
    friend class AnimationState;

    const SkeletonData::Animation* animation_ = nullptr;
    int trackIndex_ = 0;
    bool loop_ = false;
    double trackTime_ = 0;
    float timeScale_ = 1;
    float mixDuration_ = 0;
    double mixTime_ = 0;
    double startAt_ = 0;  // queued: the previous entry's track time at which this one starts
    int completedLoops_ = 0;
    bool started_ = false;
    bool eventsStarted_ = false;
    bool ended_ = false;
    std::shared_ptr<TrackEntry> next_;
    std::shared_ptr<TrackEntry> mixingFrom_;
};

}  // namespace Platform
