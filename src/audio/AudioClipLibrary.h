#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/AdjustableAudioClip.h"
#include "platform/audio/AudioClip.h"

namespace Zelkor::Audio {

// The game's sounds and tracks, synthesized from the descriptions among the assets: the
// clip named N is described by the JSON object of the asset "audio/N.json" (see
// Platform::SynthDescriptionReader) and is named N itself. A clip is built on first use and
// kept, so every player shares one copy; changing the assets folder starts afresh.
class AudioClipLibrary {
public:
    // The folder of the descriptions among the assets.
    static constexpr const char* kFolder = "audio/";

    // The clip named `name`. An IOException names a missing asset; a FormatException names
    // the asset and what is wrong in it (including a description named differently).
    static std::shared_ptr<const Platform::AudioClip> Load(const std::string& name);
    // The same clip with the volume it is to be played at.
    static AdjustableAudioClip Adjustable(const std::string& name, float volume = 1);
    // The names of the clips described among the built-in assets, sorted.
    static std::vector<std::string> BuiltInNames();
    // Forgets every clip built so far.
    static void Clear();

    // The asset path of the clip named `name`.
    static std::string AssetPath(const std::string& name);
};

}  // namespace Zelkor::Audio
