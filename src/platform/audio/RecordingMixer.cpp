/*
 * Implements the mixer calls on a voice table, and logs each change with the mixer time at which
 * it happened. The setters look the handle up, return early if the sound is gone or already in the
 * requested state, then change the voice and record it. Time and the listener volume are shared by
 * all entries, so their order of update decides what an entry shows.
 */
#include "platform/audio/RecordingMixer.h"

namespace Platform {

using Kind = MixerLogEntry::Kind;

RecordingMixer::RecordingMixer(std::size_t voices) : table_(voices) {}

VoiceHandle RecordingMixer::Play(std::shared_ptr<const AudioClip> clip,
                                 const VoiceSettings& settings) {
    // Checked before the name is read through the pointer; a rejected clip leaves no log entry.
    if (clip == nullptr || clip->frameCount() == 0) return 0;
    // Copied now because the clip is moved into the table, and a dropped sound has no voice to
    // take the name from.
    std::string name = clip->name();
    VoiceTable::Started started = table_.Start(std::move(clip), settings);
    if (started.voice == nullptr) {
        MixerLogEntry entry;
        entry.time = time_;
        entry.kind = Kind::Dropped;
        entry.clip = name;
        entry.volume = VoiceTable::ClampVolume(settings.volume);
        entry.looped = settings.loop;
        entry.muted = settings.muted;
        entry.ignoreListenerVolume = settings.ignoreListenerVolume;
        Append(std::move(entry));
        return 0;
    }
    // Logged ahead of the new sound, so the log shows the voice given up before it is taken.
    if (started.replaced) Record(Kind::Replaced, *started.replaced);
    Record(Kind::Play, *started.voice);
    return started.voice->handle;
}

void RecordingMixer::Stop(VoiceHandle handle) {
    MixerVoice* voice = table_.Find(handle);
    if (voice == nullptr) return;
    // The copy keeps the sound's last state for the entry, since the pointer must not be used
    // after Remove.
    MixerVoice stopped = *voice;
    table_.Remove(handle);
    Record(Kind::Stop, stopped);
}

void RecordingMixer::StopAll() {
    // Iterates over copies, so Stop can remove voices from the table during the loop. Each sound
    // gets its own Stop entry.
    for (const MixerVoice& voice : voices()) Stop(voice.handle);
}

void RecordingMixer::Pause(VoiceHandle handle) {
    MixerVoice* voice = table_.Find(handle);
    if (voice == nullptr || voice->paused) return;
    voice->paused = true;
    Record(Kind::Pause, *voice);
}

void RecordingMixer::Resume(VoiceHandle handle) {
    MixerVoice* voice = table_.Find(handle);
    if (voice == nullptr || !voice->paused) return;
    voice->paused = false;
    Record(Kind::Resume, *voice);
}

void RecordingMixer::SetVolume(VoiceHandle handle, float volume) {
    MixerVoice* voice = table_.Find(handle);
    volume = VoiceTable::ClampVolume(volume);
    if (voice == nullptr || voice->settings.volume == volume) return;
    voice->settings.volume = volume;
    Record(Kind::Volume, *voice);
}

void RecordingMixer::SetMuted(VoiceHandle handle, bool muted) {
    MixerVoice* voice = table_.Find(handle);
    if (voice == nullptr || voice->settings.muted == muted) return;
    voice->settings.muted = muted;
    Record(muted ? Kind::Mute : Kind::Unmute, *voice);
}

void RecordingMixer::SetLoop(VoiceHandle handle, bool loop) {
    MixerVoice* voice = table_.Find(handle);
    if (voice == nullptr || voice->settings.loop == loop) return;
    voice->settings.loop = loop;
    Record(Kind::Loop, *voice);
}

void RecordingMixer::SetIgnoreListenerVolume(VoiceHandle handle, bool ignore) {
    MixerVoice* voice = table_.Find(handle);
    if (voice == nullptr || voice->settings.ignoreListenerVolume == ignore) return;
    voice->settings.ignoreListenerVolume = ignore;
    Record(Kind::IgnoreListener, *voice);
}

bool RecordingMixer::IsPaused(VoiceHandle handle) const {
    const MixerVoice* voice = table_.Find(handle);
    return voice != nullptr && voice->paused;
}

double RecordingMixer::Position(VoiceHandle handle) const {
    const MixerVoice* voice = table_.Find(handle);
    return voice == nullptr ? 0.0 : voice->position;
}

float RecordingMixer::EffectiveVolume(VoiceHandle handle) const {
    const MixerVoice* voice = table_.Find(handle);
    return voice == nullptr ? 0.0f : VoiceTable::EffectiveVolume(*voice, listenerVolume_);
}

void RecordingMixer::SetListenerVolume(float volume) {
    // Clamping comes before the comparison: at volume 1, a request for 1.5 becomes 1 and returns
    // without an entry.
    volume = VoiceTable::ClampVolume(volume);
    if (volume == listenerVolume_) return;
    listenerVolume_ = volume;
    MixerLogEntry entry;
    entry.time = time_;
    entry.kind = Kind::Listener;
    entry.volume = volume;
    entry.effectiveVolume = volume;
    Append(std::move(entry));
}

void RecordingMixer::Advance(double seconds) {
    // Time moves first, so End entries carry the time at the end of the step: at 2.0, Advance(0.5)
    // stamps 2.5 even for a clip that ran out midway. Zero or negative steps leave the time
    // unchanged.
    if (seconds > 0) time_ += seconds;
    for (const MixerVoice& ended : table_.Advance(seconds)) Record(Kind::End, ended);
}

std::vector<MixerVoice> RecordingMixer::voices() const {
    std::vector<MixerVoice> copies;
    for (const MixerVoice* voice : table_.Active()) copies.push_back(*voice);
    return copies;
}

std::vector<MixerLogEntry> RecordingMixer::Entries(MixerLogEntry::Kind kind) const {
    std::vector<MixerLogEntry> found;
    for (const MixerLogEntry& entry : log_) {
        if (entry.kind == kind) found.push_back(entry);
    }
    return found;
}

void RecordingMixer::SetLogLimit(std::size_t limit) {
    // A lower limit takes effect at once from the oldest end: with five entries, a limit of 2
    // drops the first three.
    logLimit_ = limit;
    while (log_.size() > logLimit_) log_.pop_front();
}

void RecordingMixer::Record(MixerLogEntry::Kind kind, const MixerVoice& voice) {
    MixerLogEntry entry;
    entry.time = time_;
    entry.kind = kind;
    entry.handle = voice.handle;
    entry.clip = voice.clip->name();
    entry.volume = voice.settings.volume;
    // Computed with the listener volume of this moment; later listener changes do not alter the
    // entry.
    entry.effectiveVolume = VoiceTable::EffectiveVolume(voice, listenerVolume_);
    entry.looped = voice.settings.loop;
    entry.paused = voice.paused;
    entry.muted = voice.settings.muted;
    entry.ignoreListenerVolume = voice.settings.ignoreListenerVolume;
    Append(std::move(entry));
}

void RecordingMixer::Append(MixerLogEntry entry) {
    if (logLimit_ == 0) return;
    log_.push_back(std::move(entry));
    while (log_.size() > logLimit_) log_.pop_front();
}

}  // namespace Platform
