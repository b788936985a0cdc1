/*
 * Turns the track clock into a time within the animation: negative delays give 0, one-shots hold,
 * loops wrap.
 */
#include "platform/render/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace Platform {

float TrackEntry::animationTime() const {
    double d = animation_->duration;
    double t = std::max(trackTime_, 0.0);
    if (d <= 0) return 0;
    if (!loop_) return static_cast<float>(std::min(t, d));
    return static_cast<float>(std::fmod(t, d));
}

}  // namespace Platform
