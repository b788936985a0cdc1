#pragma once

#include <string>

#include "platform/audio/VoiceSettings.h"

namespace Platform {

// One thing a recording mixer was asked to do or saw happen, with the state of the sound
// right after it.
struct MixerLogEntry {
    enum class Kind {
        Play,      // a sound started
        Dropped,   // a sound could not start: every voice holds a looping sound
        Replaced,  // a sound gave up its voice to a newer one
        Stop,
        End,  // a sound that does not loop reached the end of its clip
        Pause,
        Resume,
        Volume,
        Mute,
        Unmute,
        Loop,
        IgnoreListener,
        Listener,  // the listener volume changed (in `volume`; no sound)
    };

    static const char* KindName(Kind kind);

    double time = 0;  // seconds of mixer time (the sum of every Advance)
    Kind kind = Kind::Play;
    VoiceHandle handle = 0;
    std::string clip;
    float volume = 0;           // the sound's own volume
    float effectiveVolume = 0;  // what it is heard at
    bool looped = false;
    bool paused = false;
    bool muted = false;
    bool ignoreListenerVolume = false;
};

}  // namespace Platform
