#include "platform/audio/SynthEnvelope.h"

namespace Platform {

namespace {

// The level while the note is held (before its release starts).
double HeldLevel(const SynthEnvelope& e, double t) {
    if (t < e.attack) return t / e.attack;  // attack > 0 here, since t >= 0
    t -= e.attack;
    if (t < e.decay) return 1.0 - (1.0 - e.sustain) * (t / e.decay);
    return e.sustain;
}

}  // namespace

float SynthEnvelope::Level(double t, double duration) const {
    if (t < 0) return 0;
    if (t < duration) return static_cast<float>(HeldLevel(*this, t));
    double sinceRelease = t - duration;
    if (sinceRelease >= release) return 0;
    double from = HeldLevel(*this, duration);
    return static_cast<float>(from * (1.0 - sinceRelease / release));
}

}  // namespace Platform
