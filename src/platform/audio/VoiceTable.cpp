/*
 * Tracks the sounds of a mixer in a fixed row of slots, where an empty slot is a free voice. Start
 * fills a slot, and Remove or Advance empties it. Each sound stores its slot's index, which Remove
 * relies on. The row is not resized after construction, so a pointer to a sound holds until its
 * slot is emptied or reused.
 */
#include "platform/audio/VoiceTable.h"

#include <atomic>
#include <cmath>

namespace Platform {

namespace {

// Handles are unique across every table, so a handle kept from a mixer that was replaced
// never names a sound of its successor.
std::atomic<VoiceHandle> lastHandle{0};

}  // namespace

VoiceTable::VoiceTable(std::size_t voices) : slots_(voices) {}

std::size_t VoiceTable::activeCount() const {
    std::size_t count = 0;
    for (const auto& slot : slots_) count += slot.has_value() ? 1 : 0;
    return count;
}

VoiceTable::Started VoiceTable::Start(std::shared_ptr<const AudioClip> clip,
                                      const VoiceSettings& settings) {
    Started started;
    std::optional<MixerVoice>* chosen = nullptr;
    for (auto& slot : slots_) {
        if (!slot) {
            chosen = &slot;
            break;
        }
    }
    if (chosen == nullptr) {
        // Every slot is full here, so each can be read without a test. The lowest order is the
        // oldest: with a loop at 5 and others at 7 and 6, the sound at 6 gives way.
        for (auto& slot : slots_) {
            if (slot->settings.loop) continue;
            if (chosen == nullptr || slot->order < (*chosen)->order) chosen = &slot;
        }
        if (chosen == nullptr) return started;
        started.replaced = std::move(**chosen);
    }
    MixerVoice voice;
    // Incrementing first makes 1 the first handle, leaving 0 to mean no sound.
    voice.handle = ++lastHandle;
    voice.voice = static_cast<std::size_t>(chosen - slots_.data());
    voice.clip = std::move(clip);
    voice.settings = settings;
    voice.settings.volume = ClampVolume(settings.volume);
    voice.order = ++lastOrder_;
    *chosen = std::move(voice);
    started.voice = &**chosen;
    return started;
}

MixerVoice* VoiceTable::Find(VoiceHandle handle) {
    if (handle == 0) return nullptr;
    for (auto& slot : slots_) {
        if (slot && slot->handle == handle) return &*slot;
    }
    return nullptr;
}

const MixerVoice* VoiceTable::Find(VoiceHandle handle) const {
    return const_cast<VoiceTable*>(this)->Find(handle);
}

bool VoiceTable::Remove(VoiceHandle handle) {
    MixerVoice* voice = Find(handle);
    if (voice == nullptr) return false;
    slots_[voice->voice].reset();
    return true;
}

std::vector<const MixerVoice*> VoiceTable::Active() const {
    std::vector<const MixerVoice*> active;
    for (const auto& slot : slots_) {
        if (slot) active.push_back(&*slot);
    }
    return active;
}

std::vector<MixerVoice> VoiceTable::Advance(double seconds, std::vector<VoiceHandle>* wrapped) {
    std::vector<MixerVoice> ended;
    // Written as a negation so that NaN, like a negative time, counts as no time passed.
    if (!(seconds > 0)) seconds = 0;
    for (auto& slot : slots_) {
        if (!slot || slot->paused) continue;
        // The pause test comes first, so a fresh sound that is paused stays fresh until it
        // resumes.
        if (slot->fresh) {
            slot->fresh = false;
            continue;
        }
        double length = slot->clip->length();
        slot->position += seconds;
        if (slot->position < length) continue;
        // fmod keeps the overshoot: at length 2, position 2.2 becomes 0.2. A zero length would
        // give NaN, so such a loop ends instead.
        if (slot->settings.loop && length > 0) {
            slot->position = std::fmod(slot->position, length);
            if (wrapped != nullptr) wrapped->push_back(slot->handle);
            continue;
        }
        ended.push_back(std::move(*slot));
        slot.reset();
    }
    return ended;
}

float VoiceTable::EffectiveVolume(const MixerVoice& voice, float listenerVolume) {
    if (voice.settings.muted) return 0;
    float volume = voice.settings.volume;
    if (!voice.settings.ignoreListenerVolume) volume *= ClampVolume(listenerVolume);
    return volume;
}

float VoiceTable::ClampVolume(float volume) {
    if (!(volume > 0)) return 0;  // NaN too
    return volume > 1 ? 1 : volume;
}

}  // namespace Platform
