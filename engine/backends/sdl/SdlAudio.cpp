/*
 * Plays synthesised clips through SDL2_mixer, keeping each finished clip by name and noting in
 * owners_ which source last used each mixer channel. Open starts the making of clips, on threads
 * or through a queue, and ClipFor completes at once whichever one a Play needs early; both ways
 * end in Install. Play drops the source's earlier sound, then starts the clip on a channel or,
 * during a pause, parks it in held_ until SetPaused(false) starts it.
 */
#include "engine/backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/backends/sdl/PcmClipQueue.h"
#include "engine/backends/sdl/SoundSynth.h"
#include "engine/services/Log.h"

namespace henna::sdl {
namespace {

// Start adds kMoreChannels whenever every channel is busy, so 32 sounds at once grow to room for
// 48, then 64.
constexpr int kChannels = 32;
constexpr int kMoreChannels = 16;

// A machine with no sound card and no sound server (CI, containers): asking ALSA anyway only
// fills standard error with its complaints before failing.
bool NothingToPlayOn() {
#ifdef __linux__
    // Either variable is an explicit choice of output, so opening is tried whatever the checks
    // below would find.
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return false;
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return false;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR")) {
        const std::filesystem::path dir(run);
        if (std::filesystem::exists(dir / "pulse" / "native", ec) ||
            std::filesystem::exists(dir / "pipewire-0", ec))
            return false;
    }
    return true;
#else
    return false;
#endif
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string& why, ClipMaking making) {
    if (NothingToPlayOn()) {
        why = "no sound card or sound server found";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    // Exactly the format the clips are made in; SDL converts for the hardware if it must.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        why = std::string("no audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio());
    Mix_AllocateChannels(kChannels);
    audio->owners_.assign(kChannels, ObjectId{});
    if (making == ClipMaking::InSlices) {
        audio->queue_ = std::make_unique<PcmClipQueue>(SoundNames());
    } else {
        for (const std::string& name : SoundNames())
            audio->making_[name] =
                std::async(std::launch::async, [name] { return StereoPcm(SynthesizeSound(name)); });
    }
    // The game may already be paused when the device opens; sounds started now must then be held.
    audio->SetPaused(AudioListener::paused());
    return audio;
}

// Returns true at once when there is no queue, which is the case with worker threads and after the
// last clip.
bool SdlAudio::MakeClipsFor(double seconds) {
    if (!queue_) return true;
    const bool done =
        queue_->MakeFor(seconds, [this](const std::string& name, std::vector<int16_t> pcm) {
            (void)Install(name, std::move(pcm));
        });
    if (done) {
        // Seconds times 10,000 gives tenths of a millisecond: 0.00234 s becomes 23 and is logged
        // as 2.3 ms.
        const long tenths = std::lround(queue_->longestSlice() * 1e4);
        Log::Info("Every sound made in " + std::to_string(queue_->slices()) +
                  " slices, the longest " + std::to_string(tenths / 10) + "." +
                  std::to_string(tenths % 10) + " ms");
        queue_.reset();
    }
    return done;
}

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() {
    // The mixer reads straight from the clips' samples, so every channel stops before any chunk is
    // freed.
    Mix_HaltChannel(-1);
    making_.clear();  // waits for any clip still being made
    for (auto& [name, clip] : clips_)
        if (clip->chunk) Mix_FreeChunk(clip->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Looks for a finished clip, then one on a worker (waiting for it), then one still queued (made on
// the spot), and last synthesises it here. An unknown name is installed under itself, so it is
// synthesised only once too.
SdlAudio::Clip& SdlAudio::ClipFor(const std::string& requested) {
    const std::string name = CanonicalSoundName(requested);
    if (auto it = clips_.find(name); it != clips_.end()) return *it->second;
    if (auto it = making_.find(name); it != making_.end()) {
        std::vector<int16_t> pcm = it->second.get();
        making_.erase(it);
        return Install(name, std::move(pcm));
    }
    if (queue_ && queue_->Waiting(name)) return Install(name, queue_->MakeNow(name));
    if (!IsKnownSound(name) && reportedUnknown_.insert(name).second)
        Log::Warning("Sound '" + name + "' is not one the game makes; playing a blip instead");
    return Install(name, StereoPcm(SynthesizeSound(name)));
}

// The chunk only refers to the samples, so pcm is moved into the Clip before its address is taken
// and must not be resized afterwards. Clips sit behind unique_ptr, so the returned reference and
// the pointers in held_ survive a rehash of clips_.
SdlAudio::Clip& SdlAudio::Install(const std::string& name, std::vector<int16_t> pcm) {
    auto clip = std::make_unique<Clip>();
    clip->pcm = std::move(pcm);
    // Two samples make one stereo frame, while the mixer wants bytes: 1,000 frames are 2,000
    // samples and 4,000 bytes.
    clip->seconds = static_cast<double>(clip->pcm.size() / 2) / kSampleRate;
    clip->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->pcm.data()),
                                    static_cast<Uint32>(clip->pcm.size() * sizeof(int16_t)));
    Clip& ref = *clip;
    clips_[name] = std::move(clip);
    return ref;
}

int SdlAudio::ChannelOf(const AudioSource& source) const {
    for (std::size_t ch = 0; ch < owners_.size(); ++ch)
        if (owners_[ch] == source.id()) return static_cast<int>(ch);
    return -1;
}

void SdlAudio::Release(const AudioSource& source) {
    if (const int old = ChannelOf(source); old >= 0) {
        Mix_HaltChannel(old);
        owners_[static_cast<std::size_t>(old)] = {};
    }
    std::erase_if(held_, [&](const Held& h) { return h.owner == source.id(); });
}

void SdlAudio::Start(ObjectId owner, Clip& clip, int loops, float volume) {
    int ch = Mix_PlayChannel(-1, clip.chunk, loops);
    if (ch < 0) {
        // Every channel busy: make room rather than drop the sound.
        const int now = Mix_AllocateChannels(-1);
        Mix_AllocateChannels(now + kMoreChannels);
        owners_.resize(static_cast<std::size_t>(now + kMoreChannels));
        ch = Mix_PlayChannel(-1, clip.chunk, loops);
    }
    if (ch < 0) return;
    if (static_cast<std::size_t>(ch) >= owners_.size()) owners_.resize(ch + 1);
    owners_[static_cast<std::size_t>(ch)] = owner;
    // A channel keeps the volume of its previous sound, so it is set each time; 0.5 becomes 64 of
    // 128.
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudio::Play(AudioSource& source) {
    Clip& clip = ClipFor(source.clip);
    if (!clip.chunk) return;
    // Released only once a playable clip is in hand: without a chunk, what the source was playing
    // goes on.
    Release(source);
    const int loops = source.loop ? -1 : 0;
    if (paused_) {
        held_.push_back({source.id(), &clip, loops, source.volume});
        return;
    }
    Start(source.id(), clip, loops, source.volume);
}

void SdlAudio::Stop(AudioSource& source) {
    Release(source);
}

bool SdlAudio::IsPlaying(const AudioSource& source) const {
    // A held sound counts as playing, so a caller asking during the pause does not take it for
    // finished.
    for (const Held& h : held_)
        if (h.owner == source.id()) return true;
    const int ch = ChannelOf(source);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlAudio::SetPaused(bool paused) {
    paused_ = paused;
    if (paused) {
        Mix_Pause(-1);
        return;
    }
    Mix_Resume(-1);
    std::vector<Held> waiting = std::move(held_);
    held_.clear();
    for (const Held& h : waiting) {
        // A source destroyed during the pause has nothing left to play.
        if (Object::Resolve(h.owner)) Start(h.owner, *h.clip, h.loops, h.volume);
    }
}

double SdlAudio::ClipLength(const std::string& clip) const {
    // Known from the clip's score, so asking never makes a clip before its turn.
    return IsKnownSound(clip) ? SoundSeconds(clip) : 0.0;
}

}  // namespace henna::sdl
