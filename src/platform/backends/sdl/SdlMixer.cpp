/*
 * Plays voices on SDL_mixer channels while the VoiceTable keeps the state the game asks about.
 * Play enters a voice in the table and StartChannel puts its clip on the channel of the same
 * number; ChunkFor supplies the converted samples from a cache, or queues the clip for the
 * preparing thread. Advance, called with the frame's time, brings results back: it notices a
 * device opened in the background, collects prepared clips, moves the table's clock and corrects
 * channels whose looping changed. The table, the cache and the per-channel lists are left to the
 * game's thread; the queues and results shared with the other thread are guarded by prepareMutex_.
 */
#include "platform/backends/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace Platform {

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kDeviceChunkSize = 1024;  // frames per device buffer: about 23 ms

// SDL_mixer drives one device for the whole program.
std::atomic<bool> deviceTaken{false};

// The voice's slot number is also its SDL_mixer channel and its index in channelLoops_ and
// waiting_.
int ChannelOf(const MixerVoice& voice) {
    return static_cast<int>(voice.voice);
}

}  // namespace

SdlMixer::SdlMixer(std::size_t voices, Opening opening)
    : table_(voices), channelLoops_(voices, false), waiting_(voices, 0) {
    // Tests and claims the device in one step. When it is taken, open_ and opening_ both stay
    // false, so later calls only update the table and the destructor leaves the other mixer's
    // claim alone.
    if (deviceTaken.exchange(true)) {
        Log::Warning("Audio: another mixer holds the audio device; this one stays silent");
        return;
    }
    if (opening == Opening::Now) {
        FinishOpening(OpenDevice(voices));
        return;
    }
    // Starting the audio system can take a tenth of a second; the first frames go on
    // meanwhile and the sounds they start play once it is open.
    opening_ = true;
    preparer_ = std::thread([this, voices] {
        std::string problem = OpenDevice(voices);
        {
            // Publishes more than the two fields: OpenDevice wrote the device's rate, format and
            // channels without a lock, and the game's thread uses them only after it has seen
            // opened_ under this mutex.
            std::lock_guard<std::mutex> lock(prepareMutex_);
            openProblem_ = problem;
            opened_ = true;
        }
        // After a failure the thread simply ends; clips are queued only while open_ is true, so
        // there would be nothing to prepare.
        if (problem.empty()) Prepare();
        SDL_TLSCleanup();  // SDL's error texts of this thread
    });
}

// Returns an empty string on success. Each failure undoes the steps that had succeeded, so the
// caller has only deviceTaken to give back.
std::string SdlMixer::OpenDevice(std::size_t voices) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return std::string("Audio: no audio (") + SDL_GetError() + "); sound stays off";
    }
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kDeviceChunkSize) != 0) {
        std::string problem =
            std::string("Audio: no audio device (") + Mix_GetError() + "); sound stays off";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return problem;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // Returns 0 on failure. Convert targets the values reported here, not the constants asked for
    // above.
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
        std::string problem =
            std::string("Audio: the device gave no format (") + Mix_GetError() + "); sound stays off";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return problem;
    }
    deviceRate_ = rate;
    deviceFormat_ = format;
    deviceChannels_ = channels;
    int count = static_cast<int>(voices);
    Mix_AllocateChannels(count);
    Mix_ReserveChannels(count);  // nothing else may take them by asking for "any channel"
    return {};
}

// Runs on the game's thread for both kinds of opening. A failure releases deviceTaken, so a mixer
// made later can try again.
void SdlMixer::FinishOpening(const std::string& problem) {
    if (!problem.empty()) {
        Log::Warning(problem);
        deviceTaken = false;
        return;
    }
    // Must be set before the voices are started below, as StartChannel does nothing while it is
    // false.
    open_ = true;
    // A background opening already has its thread, which goes on into Prepare; only an opening
    // made in the constructor needs one started here.
    if (!preparer_.joinable()) {
        preparer_ = std::thread([this] {
            Prepare();
            SDL_TLSCleanup();  // SDL's error texts of this thread
        });
    }
    // What started while the device was opening starts now, from its beginning.
    for (const MixerVoice* voice : table_.Active()) StartChannel(*voice);
}

bool SdlMixer::CheckOpening() {
    std::string problem;
    {
        // The lock covers just the reading. FinishOpening may reach ChunkFor, which takes the same
        // mutex, and locking it twice on one thread would be an error.
        std::lock_guard<std::mutex> lock(prepareMutex_);
        if (!opened_) return false;
        problem = openProblem_;
    }
    opening_ = false;
    // After a failed opening the thread is on its way out, so this join is short; after a success
    // it must keep running to prepare clips.
    if (!problem.empty() && preparer_.joinable()) preparer_.join();
    FinishOpening(problem);
    return true;
}

// Polls once a millisecond and returns at once when nothing is opening. CheckOpening also finishes
// the opening, so sounds already active start here rather than at the next Advance.
void SdlMixer::WaitForDevice() {
    while (opening_ && !CheckOpening()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

SdlMixer::~SdlMixer() {
    if (preparer_.joinable()) {
        {
            // Setting the flag under the mutex keeps the thread from missing the wake between
            // testing its condition and going to sleep. A conversion under way is finished first,
            // since the flag is looked at between clips.
            std::lock_guard<std::mutex> lock(prepareMutex_);
            stopPreparing_ = true;
        }
        prepareWake_.notify_all();
        preparer_.join();
    }
    if (opening_) {
        // Ended before the game saw the device open.
        opening_ = false;
        // The thread has been joined, so these can be read without the lock. Marking an opened
        // device as open lets the code below close it.
        if (opened_ && openProblem_.empty()) {
            open_ = true;
        } else {
            deviceTaken = false;
        }
    }
    if (!open_) return;
    // Playback stops before the samples go: the chunks point into the cached byte vectors, so
    // those are cleared only after each chunk is freed.
    Mix_HaltChannel(-1);
    for (auto& [clip, cached] : chunks_) {
        if (cached.chunk != nullptr) Mix_FreeChunk(cached.chunk);
    }
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceTaken = false;
}

// Touches no shared state except the device's format, which is fixed once open, so both threads
// may call it. A failure is reported through problem because logging is left to StoreChunk.
std::vector<std::uint8_t> SdlMixer::Convert(const AudioClip& clip, std::string& problem) const {
    const bool isFloat = clip.format() == AudioClip::Format::Float32;
    // A clip not rendered yet is rendered for this copy alone: only the device's is kept.
    std::vector<float> floats;
    if (isFloat) floats = clip.FloatSamplesCopy();
    const std::uint8_t* source =
        isFloat ? reinterpret_cast<const std::uint8_t*>(floats.data())
                : reinterpret_cast<const std::uint8_t*>(clip.int16Samples().data());
    const std::size_t sourceBytes = isFloat ? floats.size() * sizeof(float)
                                            : clip.int16Samples().size() * sizeof(std::int16_t);
    SDL_AudioCVT cvt;
    // Gives a negative value on error, 0 when the clip already has the device's format, and 1 when
    // a conversion is needed.
    int built = SDL_BuildAudioCVT(&cvt, isFloat ? AUDIO_F32SYS : AUDIO_S16SYS,
                                  static_cast<Uint8>(clip.channels()), clip.sampleRate(),
                                  deviceFormat_, static_cast<Uint8>(deviceChannels_), deviceRate_);
    if (built < 0) {
        problem = "Audio: clip \"" + clip.name() + "\" cannot be converted for the device (" +
                  SDL_GetError() + "); it stays silent";
        return {};
    }
    // SDL converts in place, so the buffer must hold the largest intermediate size: 2000 source
    // bytes with a len_mult of 2 need 4000.
    std::vector<std::uint8_t> bytes(sourceBytes * static_cast<std::size_t>(built ? cvt.len_mult : 1),
                                    0);
    if (sourceBytes > 0) std::memcpy(bytes.data(), source, sourceBytes);
    std::size_t converted = sourceBytes;
    if (built == 1) {
        cvt.buf = bytes.data();
        cvt.len = static_cast<int>(sourceBytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            problem = "Audio: clip \"" + clip.name() + "\" failed to convert (" + SDL_GetError() +
                      "); it stays silent";
            return {};
        }
        converted = static_cast<std::size_t>(cvt.len_cvt);
    }
    // The result can be shorter than the working buffer; what lies beyond len_cvt is not sound and
    // must not be played.
    bytes.resize(converted);
    bytes.shrink_to_fit();
    return bytes;
}

void SdlMixer::StoreChunk(const std::shared_ptr<const AudioClip>& clip,
                          std::vector<std::uint8_t> bytes, const std::string& problem) {
    // An entry is made even for a failed clip. Its null chunk tells ChunkFor not to convert again,
    // so the warning comes once. Holding the clip also keeps its address, the map's key, from
    // being reused by another clip.
    CachedChunk& cached = chunks_[clip.get()];
    cached.clip = clip;
    cached.bytes = std::move(bytes);
    if (!problem.empty()) {
        Log::Warning(problem);
        return;
    }
    // SDL_mixer uses these bytes without copying them, so cached.bytes must not change or be freed
    // while the chunk exists. The map may rehash, as that does not move its elements.
    cached.chunk =
        Mix_QuickLoad_RAW(cached.bytes.data(), static_cast<Uint32>(cached.bytes.size()));
    if (cached.chunk == nullptr) {
        Log::Warning("Audio: clip \"" + clip->name() + "\" cannot be loaded (" + Mix_GetError() +
                     "); it stays silent");
    }
}

// A null result has two meanings, told apart by pending: true means the clip is still being made
// and the voice should wait, false means it cannot be played.
Mix_Chunk* SdlMixer::ChunkFor(const std::shared_ptr<const AudioClip>& clip, bool* pending) {
    if (pending != nullptr) *pending = false;
    auto found = chunks_.find(clip.get());
    if (found != chunks_.end()) return found->second.chunk;
    if (!clip->samplesMade()) {
        // Rendering it could take many frames' time: the mixer's thread does it.
        if (pending != nullptr) *pending = true;
        {
            std::lock_guard<std::mutex> lock(prepareMutex_);
            // Voices sharing a clip share one preparation: the second insert fails, nothing more
            // is queued, and pending still makes that voice wait.
            if (!inPreparation_.insert(clip.get()).second) return nullptr;
            toPrepare_.push_back(clip);
        }
        prepareWake_.notify_one();
        return nullptr;
    }
    // The samples exist already, so only the conversion is left and it is done here, letting the
    // sound start at once.
    std::string problem;
    std::vector<std::uint8_t> bytes = Convert(*clip, problem);
    StoreChunk(clip, std::move(bytes), problem);
    return chunks_[clip.get()].chunk;
}

void SdlMixer::Prepare() {
    std::unique_lock<std::mutex> lock(prepareMutex_);
    while (true) {
        // Sleeps until there is a clip or a stop; the stop wins, leaving clips still queued
        // unmade.
        prepareWake_.wait(lock, [this] { return stopPreparing_ || !toPrepare_.empty(); });
        if (stopPreparing_) return;
        std::shared_ptr<const AudioClip> clip = toPrepare_.front();
        toPrepare_.pop_front();
        // Converted without the lock, so the game's thread can queue and collect clips meanwhile.
        lock.unlock();
        Prepared done{std::move(clip), {}, {}};
        // An exception leaving a thread's function would end the program. It becomes a problem
        // text instead, and the clip is stored as one that stays silent.
        try {
            done.bytes = Convert(*done.clip, done.problem);
        } catch (const std::exception& e) {
            done.problem = "Audio: clip \"" + done.clip->name() + "\" cannot be made (" +
                           e.what() + "); it stays silent";
        }
        lock.lock();
        prepared_.push_back(std::move(done));
    }
}

void SdlMixer::CollectPrepared() {
    std::vector<Prepared> done;
    {
        // Takes the whole batch in one swap, so the lock is not held while chunks are stored and
        // warnings logged.
        std::lock_guard<std::mutex> lock(prepareMutex_);
        done.swap(prepared_);
        for (const Prepared& p : done) inPreparation_.erase(p.clip.get());
    }
    for (Prepared& p : done) StoreChunk(p.clip, std::move(p.bytes), p.problem);
    if (done.empty()) return;
    for (std::size_t channel = 0; channel < waiting_.size(); ++channel) {
        if (waiting_[channel] == 0) continue;
        const MixerVoice* voice = table_.Find(waiting_[channel]);
        if (voice == nullptr) {
            waiting_[channel] = 0;  // stopped or replaced while it waited
            continue;
        }
        // Also true for a clip that failed: StartChannel then finds the null chunk, without
        // pending, and clears the waiting entry. Voices whose clip is still in work keep waiting.
        if (chunks_.count(voice->clip.get()) != 0) StartChannel(*voice);
    }
}

// A finished clip still counts until CollectPrepared has taken it.
bool SdlMixer::preparing() const {
    std::lock_guard<std::mutex> lock(prepareMutex_);
    return !inPreparation_.empty();
}

void SdlMixer::ApplyVolume(const MixerVoice& voice) {
    if (!open_) return;
    float heard = VoiceTable::EffectiveVolume(voice, listenerVolume_);
    // Scales to SDL_mixer's whole steps, 0 to 128: a heard volume of 0.5 sets 64.
    Mix_Volume(ChannelOf(voice), static_cast<int>(std::lround(heard * MIX_MAX_VOLUME)));
}

// Used for a new voice, for one whose device or clip has become ready, and for a restart in
// Advance. It plays from the clip's beginning, whatever the table's position is.
void SdlMixer::StartChannel(const MixerVoice& voice) {
    if (!open_) return;
    int channel = ChannelOf(voice);
    bool pending = false;
    Mix_Chunk* chunk = ChunkFor(voice.clip, &pending);
    channelLoops_[voice.voice] = false;
    waiting_[voice.voice] = pending ? voice.handle : 0;
    if (chunk == nullptr) {
        // With nothing to play yet, the channel must still drop the sound of the voice it had
        // before.
        Mix_HaltChannel(channel);
        return;
    }
    // Set before playing, so the first samples are not heard at the volume of the channel's
    // previous voice.
    ApplyVolume(voice);
    Mix_Resume(channel);
    // SDL_mixer counts repeats: -1 goes on without end, 0 plays once.
    if (Mix_PlayChannel(channel, chunk, voice.settings.loop ? -1 : 0) < 0) {
        if (!playFailureLogged_) {
            Log::Warning("Audio: cannot play \"" + voice.clip->name() + "\" (" + Mix_GetError() +
                         ")");
            playFailureLogged_ = true;
        }
        return;
    }
    channelLoops_[voice.voice] = voice.settings.loop;
    // A voice can be paused while its clip or the device is not ready; the pause takes effect
    // here.
    if (voice.paused) Mix_Pause(channel);
}

// Returns 0 when there is no clip, the clip is empty or the table gives no voice. A voice that
// stays silent for want of a device still gets its handle.
VoiceHandle SdlMixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (clip == nullptr || clip->frameCount() == 0) return 0;
    VoiceTable::Started started = table_.Start(std::move(clip), settings);
    if (started.voice == nullptr) return 0;
    StartChannel(*started.voice);  // replaces what the channel played
    return started.voice->handle;
}

// Clearing the waiting entry keeps a clip prepared later from starting this voice. The table's
// entry goes last, as the lines before it still read the voice.
void SdlMixer::Stop(VoiceHandle handle) {
    MixerVoice* voice = table_.Find(handle);
    if (voice == nullptr) return;
    if (open_) Mix_HaltChannel(ChannelOf(*voice));
    channelLoops_[voice->voice] = false;
    waiting_[voice->voice] = 0;
    table_.Remove(handle);
}

void SdlMixer::StopAll() {
    for (const MixerVoice* voice : table_.Active()) {
        VoiceHandle handle = voice->handle;
        Stop(handle);
    }
}

// The flag is kept in the table even without a device. A repeated call changes nothing.
void SdlMixer::Pause(VoiceHandle handle) {
    MixerVoice* voice = table_.Find(handle);
    if (voice == nullptr || voice->paused) return;
    voice->paused = true;
    if (open_) Mix_Pause(ChannelOf(*voice));
}

void SdlMixer::Resume(VoiceHandle handle) {
    MixerVoice* voice = table_.Find(handle);
    if (voice == nullptr || !voice->paused) return;
    voice->paused = false;
    if (open_) Mix_Resume(ChannelOf(*voice));
}

void SdlMixer::SetVolume(VoiceHandle handle, float volume) {
    MixerVoice* voice = table_.Find(handle);
    if (voice == nullptr) return;
    voice->settings.volume = VoiceTable::ClampVolume(volume);
    ApplyVolume(*voice);
}

void SdlMixer::SetMuted(VoiceHandle handle, bool muted) {
    MixerVoice* voice = table_.Find(handle);
    if (voice == nullptr) return;
    voice->settings.muted = muted;
    ApplyVolume(*voice);
}

void SdlMixer::SetLoop(VoiceHandle handle, bool loop) {
    // The device's loop count is fixed when a channel starts: a channel that loops is halted
    // when its sound ends, and one that plays once is restarted looping when its sound wraps
    // (see Advance).
    MixerVoice* voice = table_.Find(handle);
    if (voice != nullptr) voice->settings.loop = loop;
}

void SdlMixer::SetIgnoreListenerVolume(VoiceHandle handle, bool ignore) {
    MixerVoice* voice = table_.Find(handle);
    if (voice == nullptr) return;
    voice->settings.ignoreListenerVolume = ignore;
    ApplyVolume(*voice);
}

bool SdlMixer::IsPaused(VoiceHandle handle) const {
    const MixerVoice* voice = table_.Find(handle);
    return voice != nullptr && voice->paused;
}

double SdlMixer::Position(VoiceHandle handle) const {
    const MixerVoice* voice = table_.Find(handle);
    return voice == nullptr ? 0.0 : voice->position;
}

float SdlMixer::EffectiveVolume(VoiceHandle handle) const {
    const MixerVoice* voice = table_.Find(handle);
    return voice == nullptr ? 0.0f : VoiceTable::EffectiveVolume(*voice, listenerVolume_);
}

// Each active voice's channel volume has the listener's volume worked in, so all of them are set
// again.
void SdlMixer::SetListenerVolume(float volume) {
    listenerVolume_ = VoiceTable::ClampVolume(volume);
    for (const MixerVoice* voice : table_.Active()) ApplyVolume(*voice);
}

void SdlMixer::Advance(double seconds) {
    // The order matters: a device seen open here can take prepared clips in the same call, and
    // both happen before the table's clock moves.
    if (opening_) CheckOpening();
    if (open_) CollectPrepared();
    std::vector<VoiceHandle> wrapped;
    std::vector<MixerVoice> ended = table_.Advance(seconds, &wrapped);
    for (const MixerVoice& voice : ended) {
        // A sound that plays once is left to finish its last samples on the device; one
        // the device still loops (its loop was switched off) is halted.
        if (open_ && channelLoops_[voice.voice]) Mix_HaltChannel(ChannelOf(voice));
        channelLoops_[voice.voice] = false;
    }
    for (VoiceHandle handle : wrapped) {
        const MixerVoice* voice = table_.Find(handle);
        // Restarts a channel that was started to play once but whose voice now loops. Say a
        // 2-second clip gets SetLoop(true) after 1 second: at 2 seconds the table wraps it and it
        // is started looping; at 4 seconds channelLoops_ is true, so the device carries on
        // undisturbed.
        if (voice != nullptr && !channelLoops_[voice->voice]) StartChannel(*voice);
    }
}

}  // namespace Platform
