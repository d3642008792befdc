#pragma once
// The splashes of the fishing station: one when a hook is cast, the pull-out splash when the
// launcher stands idle again (also when a game starts from the title, which makes it idle).
// Sits beside the launcher, under the same parent, on an object with its own audio source.
#include <memory>

#include "engine/arch/Events.h"
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class HookLauncher;

class FishingSoundClips : public eng::Component {
public:
    // Scene data.
    std::shared_ptr<eng::AudioClip> splash;
    std::shared_ptr<eng::AudioClip> pulloutSplash;

    // Taken at the first frame.
    eng::Ref<eng::AudioSource> audioSource;
    eng::Ref<HookLauncher> hookLauncher;

    void playsplashSound();
    void playPullSplashSound();

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void PlayOnce(const std::shared_ptr<eng::AudioClip>& clip);
    // Once removed, the listeners are not added again.
    void RemoveListeners();

    eng::arch::UnRegisterHandle onFiring;
    eng::arch::UnRegisterHandle onIdle;
};
