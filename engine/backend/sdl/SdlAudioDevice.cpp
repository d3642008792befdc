/*
 * Plays WAV clips on SDL_mixer channels, one channel to a source. Play gets the decoded chunk from
 * ChunkFor and a channel from ChannelFor, then halts, sets the volume and starts. Two tables
 * record ownership, from source to channel and from channel to source, and must change together. A
 * channel whose sound has ended stays with its source until Stop frees it or another source takes
 * it over.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr int kFirstChannels = 16;

// Hashing the content rather than the clip object lets clips with equal bytes share one decoded
// chunk.
uint64_t HashBytes(const std::vector<uint8_t>& bytes) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h ^ bytes.size();
}

uint64_t KeyOf(const AudioSource& s) { return s.GetInstanceId().key(); }

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No audio device ({}): the game runs silent", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning("No audio device ({}): the game runs silent", Mix_GetError());
        // Undoes the SDL_InitSubSystem above, since no device object will exist to do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    // Sized by what the mixer really allocated, with 0 marking each channel as free.
    device->channelOwner_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Playback reads from the chunks, so all channels stop before any chunk is freed; the mixer
    // closes after that.
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClip& clip) {
    if (clip.wav.empty()) return nullptr;
    const uint64_t key = HashBytes(clip.wav);
    auto it = chunks_.find(key);
    if (it != chunks_.end()) return it->second;
    // The stream reads the clip's bytes in place. The mixer decodes them before returning, so the
    // chunk does not depend on the clip afterwards.
    SDL_RWops* rw = SDL_RWFromConstMem(clip.wav.data(), static_cast<int>(clip.wav.size()));
    // Closed here rather than by the mixer: SDL_mixer 2.6 leaks it when the bytes are bad.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!chunk) Log::Warning("Sound \"{}\" cannot be played: {}", clip.name, Mix_GetError());
    chunks_[key] = chunk;  // a bad clip is reported once
    return chunk;
}

int SdlAudioDevice::ChannelFor(const AudioSource& source) {
    const uint64_t key = KeyOf(source);
    if (auto it = channels_.find(key); it != channels_.end()) return it->second;
    // A channel nobody owns, or one whose owner's sound has ended.
    for (size_t ch = 0; ch < channelOwner_.size(); ++ch) {
        const int c = static_cast<int>(ch);
        // A channel that is owned and still playing is passed over, so a new source does not cut
        // off another's sound.
        if (channelOwner_[ch] != 0 && Mix_Playing(c)) continue;
        // The former owner's entry goes too, or its next Stop would halt the new owner's sound.
        if (channelOwner_[ch] != 0) channels_.erase(channelOwner_[ch]);
        channelOwner_[ch] = key;
        channels_[key] = c;
        return c;
    }
    const int c = static_cast<int>(channelOwner_.size());
    // All channels are busy, so their number is doubled: with 16 in use it asks for 32 and takes
    // number 16, the first new one. If the mixer grants no more, the result is -1 and Play stays
    // silent.
    channelOwner_.resize(static_cast<size_t>(Mix_AllocateChannels(c * 2)), 0);
    if (c >= static_cast<int>(channelOwner_.size())) return -1;
    channelOwner_[static_cast<size_t>(c)] = key;
    channels_[key] = c;
    return c;
}

void SdlAudioDevice::Play(AudioSource& source, const AudioClip& clip, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    const int channel = ChannelFor(source);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    // The volume is limited to 0 to 1 and scaled to the mixer's 128 steps, so 0.5 gives 64. It is
    // read at this moment only.
    Mix_Volume(channel, static_cast<int>(std::clamp(source.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // The mixer's loop count is the number of repeats: -1 goes on until halted, 0 plays once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        Log::Warning("Sound \"{}\" cannot be played: {}", clip.name, Mix_GetError());
}

void SdlAudioDevice::Stop(AudioSource& source) {
    auto it = channels_.find(KeyOf(source));
    if (it == channels_.end()) return;
    Mix_HaltChannel(it->second);
    // Both tables are cleared, so the channel is free for the next source that needs one.
    channelOwner_[static_cast<size_t>(it->second)] = 0;
    channels_.erase(it);
}

int SdlAudioDevice::ChannelOf(const AudioSource& source) const {
    auto it = channels_.find(KeyOf(source));
    return it == channels_.end() ? -1 : it->second;
}

bool SdlAudioDevice::IsSounding(const AudioSource& source) const {
    int ch = ChannelOf(source);
    // Owning a channel is not enough, as a source keeps it after its sound ends; the mixer has the
    // answer.
    return ch >= 0 && Mix_Playing(ch) != 0;
}

}  // namespace eng
