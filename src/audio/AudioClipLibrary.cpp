/*
 * Builds audio clips from JSON descriptions among the assets and keeps them in one cache for the
 * whole process. Load checks that the cache still belongs to the current assets folder, looks the
 * name up, and only on a miss reads, parses and synthesizes.
 */
#include "audio/AudioClipLibrary.h"

#include <filesystem>
#include <map>
#include <string_view>

#include "platform/audio/AudioSynth.h"
#include "platform/audio/SynthDescriptionReader.h"
#include "platform/core/Exceptions.h"
#include "platform/storage/Assets.h"

namespace Zelkor::Audio {

namespace {

constexpr std::string_view kSuffix = ".json";

struct Cache {
    std::filesystem::path folder;  // the assets folder the clips were built from
    std::map<std::string, std::shared_ptr<const Platform::AudioClip>, std::less<>> clips;
};

// Being a function-local static, the cache is created on the first call.
Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

std::string AudioClipLibrary::AssetPath(const std::string& name) {
    return std::string(kFolder) + name + std::string(kSuffix);
}

std::shared_ptr<const Platform::AudioClip> AudioClipLibrary::Load(const std::string& name) {
    Cache& cache = TheCache();
    // Has to come before the lookup, or a clip built from the previous folder could be returned.
    if (cache.folder != Platform::Assets::Folder()) {
        cache.clips.clear();
        cache.folder = Platform::Assets::Folder();
    }
    if (auto found = cache.clips.find(name); found != cache.clips.end()) return found->second;

    if (name.empty()) throw Platform::IOException("No audio clip name given");
    const std::string path = AssetPath(name);
    const std::string text = Platform::Assets::Read(path);
    std::shared_ptr<const Platform::AudioClip> clip;
    try {
        Platform::SynthDescription description = Platform::SynthDescriptionReader::Parse(text);
        // Catches a description copied to a new file without being renamed.
        if (description.name != name) {
            throw Platform::FormatException("the description is named \"" + description.name +
                                            "\", not \"" + name + "\"");
        }
        clip = Platform::AudioSynth::Build(description);
    } catch (const Platform::FormatException& bad) {
        // Rethrown with the asset path in front, since the parser sees only the text.
        throw Platform::FormatException(path + ": " + bad.what());
    }
    // Reached only on success, so a failed load leaves no entry and the next call tries again.
    cache.clips.emplace(name, clip);
    return clip;
}

AdjustableAudioClip AudioClipLibrary::Adjustable(const std::string& name, float volume) {
    return AdjustableAudioClip{volume, Load(name)};
}

// Turns "audio/jump.json" into "jump" and keeps the order of BuiltInPaths.
std::vector<std::string> AudioClipLibrary::BuiltInNames() {
    std::vector<std::string> names;
    const std::string_view folder(kFolder);
    for (const std::string& path : Platform::Assets::BuiltInPaths()) {
        std::string_view p(path);
        if (!p.starts_with(folder) || !p.ends_with(kSuffix)) continue;
        p.remove_prefix(folder.size());
        p.remove_suffix(kSuffix.size());
        if (p.find('/') != std::string_view::npos) continue;  // only the folder's own files
        names.emplace_back(p);
    }
    return names;
}

// Clips still held by a caller live on through their shared pointers.
void AudioClipLibrary::Clear() {
    TheCache().clips.clear();
}

}  // namespace Zelkor::Audio
