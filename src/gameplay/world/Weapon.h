#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "audio/AdjustableAudioClip.h"

namespace Product {

// One weapon (WeaponsConfig::Weapon): the skeleton slot that shows it in the player's
// hands, the bullet type it fires and its shot sound.
struct Weapon {
    // Key in WeaponsConfig::weaponTypes (the shop's weaponConfigName).
    std::string name;
    // The player skeleton's slot made visible while this weapon is held.
    std::string slotName;
    // Key in BulletsConfig::bulletTypes.
    std::string bullet;
    Zelkor::Audio::AdjustableAudioClip shotSound;

    // {"name", "slotName", "bullet", "shotSound"}: three non-empty texts and a sound (a
    // clip name of the audio assets or {"clip", "volume"}). Unknown fields and bad values
    // are Platform::FormatExceptions naming the field under `where`.
    static Weapon FromJson(const nlohmann::json& json, const std::string& where);
};

}  // namespace Product
