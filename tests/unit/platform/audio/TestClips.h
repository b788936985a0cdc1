#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

// A clip of `seconds` (a whole number of milliseconds) of constant level, for timing tests.
inline std::shared_ptr<const Platform::AudioClip> TestClip(const std::string& name,
                                                           double seconds) {
    auto frames = static_cast<std::size_t>(seconds * 1000 + 0.5);
    return Platform::AudioClip::Create(name, 1, 1000, std::vector<float>(frames, 0.5f));
}
