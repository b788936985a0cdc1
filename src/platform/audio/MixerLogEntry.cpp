/*
 * Maps each log entry kind to a fixed lower-case label; the labels are string literals, so callers
 * must not free them.
 */
#include "platform/audio/MixerLogEntry.h"

namespace Platform {

const char* MixerLogEntry::KindName(Kind kind) {
    switch (kind) {
        case Kind::Play:
            return "play";
        case Kind::Dropped:
            return "dropped";
        case Kind::Replaced:
            return "replaced";
        case Kind::Stop:
            return "stop";
        case Kind::End:
            return "end";
        case Kind::Pause:
            return "pause";
        case Kind::Resume:
            return "resume";
        case Kind::Volume:
            return "volume";
        case Kind::Mute:
            return "mute";
        case Kind::Unmute:
            return "unmute";
        case Kind::Loop:
            return "loop";
        case Kind::IgnoreListener:
            return "ignore listener";
        case Kind::Listener:
            return "listener";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. Leaving out a
    // default case lets compilers warn when a new kind has no label.
    return "?";
}

}  // namespace Platform
