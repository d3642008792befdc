#pragma once
// The one sound-effect player. Effects share one channel: a new effect either waits its turn
// (and is dropped) or cuts the one that sounds. Clips are looked up once per name and run;
// a name without a clip is remembered as such and not looked for again.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/SceneSingleton.h"

class AudioManager : public eng::Component {
public:
    static inline SceneSingleton<AudioManager> intance;
    static eng::Ref<AudioManager> Instance() { return intance; }

    static inline const std::string clipPath = "Audio\\";

    eng::Ref<eng::AudioSource> Sound2;     // the effect channel
    eng::Ref<eng::AudioSource> LoopSound;  // looping sounds; only ever stopped

    void PlayEffect(const std::string& name, bool isInterrupt, bool isLoop);
    std::shared_ptr<eng::AudioClip> GetAudioClip(const std::string& name);
    void PlayLoopSound(const std::string& name, bool isLoop);
    void StopLoopSound();

    // Clip per name asked for; nullptr marks a name that has no clip.
    const std::unordered_map<std::string, std::shared_ptr<eng::AudioClip>>& AudioClipDic() const {
        return audioClipDic;
    }

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    std::unordered_map<std::string, std::shared_ptr<eng::AudioClip>> audioClipDic;
};
