#pragma once
// Sound clips and the component that plays them. The device behind it is the null device
// (records what played; headless and tests) or SDL_mixer (the window build).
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
const std::vector<PlayedSound>& played();  // null device log (also kept with a real device)
void ClearPlayed();
}  // namespace Audio

class AudioSource : public Component {
public:
    bool WantsUpdates() const override { return false; }
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;

    void Play();
    void Stop();
    // True from Play until the clip's length has passed (never ends while looping) or Stop.
    bool isPlaying() const;
    void OnDisable() override;

private:
    bool playing_ = false;
    float startedAt_ = 0;  // unscaled time
    float playLength_ = 0;
    bool playingLoop_ = false;
};

}  // namespace eng
