#include "engine/audio/Audio.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

// Headless: silence. What played is kept in the log below for every device alike.
class NullAudioDevice final : public AudioDevice {
public:
    void Play(AudioSource&, const AudioClip&, bool) override {}
    void Stop(AudioSource&) override {}
};

// Never destroyed: sources still playing when a program's last engine goes away at exit
// stop through it.
std::unique_ptr<AudioDevice>& DeviceSlot() {
    static auto* device = new std::unique_ptr<AudioDevice>(std::make_unique<NullAudioDevice>());
    return *device;
}

// Lives in the engine context, so each test's engine starts with an empty log.
class PlayedLog final : public EngineService {
public:
    std::vector<PlayedSound> sounds;
};

}  // namespace

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    DeviceSlot() = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

AudioDevice& Audio::device() { return *DeviceSlot(); }

const std::vector<PlayedSound>& Audio::played() { return Engine::Get().Service<PlayedLog>().sounds; }

void Audio::ClearPlayed() { Engine::Get().Service<PlayedLog>().sounds.clear(); }

AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), loop(other.loop), volume(other.volume) {}

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Audio source on \"{}\" cannot play \"{}\": it is disabled or inactive", name(), clip->name);
        return;
    }
    playing_ = true;
    startedAt_ = Time::unscaledTime();
    playLength_ = clip->length;
    playingLoop_ = loop;
    Engine::Get().Service<PlayedLog>().sounds.push_back({clip->name, loop});
    Audio::device().Play(*this, *clip, loop);
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    Audio::device().Stop(*this);
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    if (playingLoop_) return true;
    return Time::unscaledTime() - startedAt_ < playLength_;
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace eng
