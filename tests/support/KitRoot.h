#pragma once
// For tests that build a scene of their own: the kit root "Game Framework" with its
// advertisement component (on Android, through the bridge the first Init picks) and the
// receiver, and the desktop host in the given mode. With simulated rewards a rewarded
// advertisement pays at once; otherwise the host's answer comes at the start of the next frame.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HostBridge.h"
#include "game/platform/host/DesktopHost.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/GameEntry.h"

inline Quillmere::AdComponent* BuildKitRoot(bool simulatedRewards,
                                            Quillmere::DesktopHost::Mode mode = Quillmere::DesktopHost::Mode::Grant) {
    eng::Host::SetBridge(std::make_unique<Quillmere::DesktopHost>(mode));
    eng::Engine::Get().SuspendWakes();
    eng::GameObject* root = eng::GameObject::Create(Quillmere::GameEntry::kRootName);
    auto* ad = root->AddComponent<Quillmere::AdComponent>();
    ad->m_SimulatedRewards = simulatedRewards;
    root->AddComponent<Quillmere::GameEntry>();
    eng::DontDestroyOnLoad(root);  // as the root's first frame would
    eng::Engine::Get().ResumeWakes();
    ad->Init();
    return ad;
}
