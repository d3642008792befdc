#pragma once
// Sound clips and the component that plays them. The device behind it is the null device
// (records what played; headless and tests) or SDL_mixer (the window build).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class AudioClip {
public:
    std::string name;
    std::string filePath;  // empty for clips made in memory
    float length = 0;      // seconds
    std::vector<uint8_t> wav;  // the file's bytes, for devices that play
};

class AudioSource;

// What actually makes sound. Play on a source that is already playing replaces its sound;
// Stop is also called for sources whose sound has already ended.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void Play(AudioSource& source, const AudioClip& clip, bool loop) = 0;
    virtual void Stop(AudioSource& source) = 0;
};

// What the null device heard, in order.
struct PlayedSound {
    std::string clip;
    bool loop;
};

namespace Audio {
void SetDevice(std::unique_ptr<AudioDevice> device);  // nullptr restores the null device
AudioDevice& device();
// Every Play of the current engine context, whatever the device; a new context starts empty.
const std::vector<PlayedSound>& played();
void ClearPlayed();
}  // namespace Audio

class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);  // a copy starts silent
    bool WantsUpdates() const override { return false; }
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;

    // Starts the clip from its beginning, cutting off what was playing. Nothing happens
    // without a clip or while the source is disabled or inactive.
    void Play();
    void Stop();
    // True from Play until the clip's length has passed in unscaled time (never ends while
    // looping), Stop, or the source being disabled.
    bool isPlaying() const;
    void OnDisable() override;

private:
    bool playing_ = false;
    float startedAt_ = 0;  // unscaled time
    float playLength_ = 0;
    bool playingLoop_ = false;
};

}  // namespace eng
