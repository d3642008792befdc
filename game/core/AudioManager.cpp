/*
 * Plays sound effects on one shared channel, with clips fetched through a cache by name.
 * PlayEffect decides whether the channel may be used, asks GetAudioClip for the clip and only then
 * changes the source.
 */
#include "game/core/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

void AudioManager::Awake() {
    // A copy in a scene loaded again: the first one keeps its cache and stays in charge.
    if (!intance.Claim(this, {.keepAcrossLoads = true})) return;
}

void AudioManager::PlayEffect(const std::string& name, bool isInterrupt, bool isLoop) {
    if (!Sound2) {
        eng::Log::Warning("AudioManager has no effect channel; \"{}\" is not played", name);
        return;
    }
    if (Sound2->isPlaying() && !isInterrupt) return;
    // Looked up before the channel is touched, so an interrupting effect without a clip leaves the
    // current sound playing.
    std::shared_ptr<eng::AudioClip> clip = GetAudioClip(name);
    if (!clip) return;
    Sound2->clip = clip;
    Sound2->loop = isLoop;
    Sound2->Play();
}

std::shared_ptr<eng::AudioClip> AudioManager::GetAudioClip(const std::string& name) {
    if (auto it = audioClipDic.find(name); it != audioClipDic.end()) return it->second;
    std::shared_ptr<eng::AudioClip> clip = eng::Resources::LoadAudioClip(clipPath + name);
    // A null clip is stored as well, which spares a missing name a second load.
    audioClipDic.emplace(name, clip);
    return clip;
}

void AudioManager::PlayLoopSound(const std::string& /*name*/, bool /*isLoop*/) {}

void AudioManager::StopLoopSound() {
    if (LoopSound) LoopSound->Stop();
}
