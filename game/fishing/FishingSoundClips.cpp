/*
 * Plays one clip when the launcher enters Firing and another when it enters Idle. Start looks for
 * the launcher under the shared parent and registers a listener with each event; both listeners
 * end in PlayOnce, on one audio source.
 */
#include "game/fishing/FishingSoundClips.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/fishing/HookLauncher.h"

namespace {
// The first launcher among the children of parent (parent itself included).
HookLauncher* FindLauncher(eng::Transform* parent) {
    return parent ? parent->gameObject()->GetComponentInChildren<HookLauncher>(true) : nullptr;
}
}  // namespace

void FishingSoundClips::Start() {
    hookLauncher = FindLauncher(transform()->parent());
    if (HookLauncher* launcher = hookLauncher.Get()) {
        // The listeners hold a Ref and test it at each call, so an event triggered after this
        // component is gone plays nothing.
        eng::Ref<FishingSoundClips> self = this;
        onFiring = launcher->enterFiringStateEvent.Register([self] {
            if (self) self->playsplashSound();
        });
        onIdle = launcher->enterIdleStateEvent.Register([self] {
            if (self) self->playPullSplashSound();
        });
    } else {
        eng::Log::Warning("{} found no HookLauncher beside it; the splashes stay silent", gameObject()->name());
    }
    audioSource = GetComponent<eng::AudioSource>();
}

void FishingSoundClips::OnDisable() { RemoveListeners(); }

void FishingSoundClips::OnDestroy() { RemoveListeners(); }

void FishingSoundClips::RemoveListeners() {
    onFiring.UnRegister();
    onIdle.UnRegister();
}

void FishingSoundClips::playsplashSound() { PlayOnce(splash); }

void FishingSoundClips::playPullSplashSound() { PlayOnce(pulloutSplash); }

void FishingSoundClips::PlayOnce(const std::shared_ptr<eng::AudioClip>& clip) {
    eng::AudioSource* source = audioSource.Get();
    if (!source || !clip) return;
    // Both splashes share this source, so a new one takes the place of the clip before it.
    source->clip = clip;
    source->loop = false;
    source->Play();
}
