#pragma once
// Sound through SDL_mixer. Each audio source gets a mixer channel of its own, so a Play cuts
// off only that source's previous sound; clips are decoded once from their WAV bytes.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"

struct Mix_Chunk;

namespace eng {

class SdlAudioDevice final : public AudioDevice {
public:
    // nullptr, with one warning, when there is no audio device: the game then runs silent.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;

    void Play(AudioSource& source, const AudioClip& clip, bool loop) override;
    void Stop(AudioSource& source) override;

    int ChannelOf(const AudioSource& source) const;  // -1 when it has none
    bool IsSounding(const AudioSource& source) const;

private:
    SdlAudioDevice() = default;
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelFor(const AudioSource& source);

    std::unordered_map<uint64_t, Mix_Chunk*> chunks_;  // by a hash of the clip's bytes
    std::unordered_map<uint64_t, int> channels_;       // source id -> channel
    std::vector<uint64_t> channelOwner_;               // channel -> source id (0: free)
};

}  // namespace eng
