// SdlAudio: the world's sound output through SDL2_mixer, playing the synthesised clips.
//
// Every known clip is made at start, on worker threads so the window opens at once (a clip
// asked for before it is ready is waited for), or, where there are no threads (the browser),
// a slice of time per frame (PcmClipQueue: even the longest tune is spread over several
// frames, so no frame stalls on one); a clip name nobody made plays the
// default blip and is logged once. Other names of a tune share its clip. Each source plays on its
// own mixer channel (playing again restarts it), loops repeat until stopped, the global pause
// pauses every channel (and sounds started while paused wait, unplayed, until it ends). Open()
// returns nothing when no audio device can be opened (headless machines, CI): the game then runs
// silent.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/media/AudioSource.h"

struct Mix_Chunk;

namespace henna::sdl {

class PcmClipQueue;

/// How the clips are made: all at once on worker threads, or in slices the caller hands out.
enum class ClipMaking { OnThreads, InSlices };

class SdlAudio final : public AudioDevice {
  public:
    /// Opens the default audio device; nullptr with `why` set when there is none.
    static std::unique_ptr<SdlAudio> Open(std::string& why,
                                          ClipMaking making = ClipMaking::OnThreads);
    /// With ClipMaking::InSlices: makes clips not yet made for about `seconds` (at least a
    /// step of one); returns true once every clip is made. A clip played before its turn is
    /// made then.
    bool MakeClipsFor(double seconds);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    [[nodiscard]] bool IsPlaying(const AudioSource& source) const override;
    void SetPaused(bool paused) override;
    [[nodiscard]] double ClipLength(const std::string& clip) const override;

  private:
    struct Clip {
        std::vector<int16_t> pcm;  // interleaved stereo, as the device plays it
        Mix_Chunk* chunk = nullptr;
        double seconds = 0.0;
    };

    // A sound started during the global pause: not given to the mixer until the pause ends,
    // since a channel starts playing the moment it is handed a chunk, before it can be paused.
    struct Held {
        ObjectId owner;
        Clip* clip = nullptr;
        int loops = 0;
        float volume = 1.0f;
    };

    SdlAudio();
    Clip& ClipFor(const std::string& name);
    Clip& Install(const std::string& name, std::vector<int16_t> pcm);
    [[nodiscard]] int ChannelOf(const AudioSource& source) const;
    void Release(const AudioSource& source);
    void Start(ObjectId owner, Clip& clip, int loops, float volume);

    std::unordered_map<std::string, std::future<std::vector<int16_t>>> making_;
    std::unique_ptr<PcmClipQueue> queue_;  // InSlices: the clips still to make, in order
    std::unordered_map<std::string, std::unique_ptr<Clip>> clips_;
    std::vector<ObjectId> owners_;  // per mixer channel: the source that last played on it
    std::vector<Held> held_;        // sounds waiting for the pause to end, in starting order
    std::set<std::string> reportedUnknown_;
    bool paused_ = false;
};

}  // namespace henna::sdl
