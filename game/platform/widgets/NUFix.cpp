#include "game/platform/widgets/NUFix.h"

void NUFix::OnEnable() {
    if (!cameraInputType || !cameraInputType->FindActive) return;
    // One already switched off (by another NUFix) is not active, so each is remembered once.
    for (eng::Component* input : cameraInputType->FindActive()) {
        if (!input || !input->isActiveAndEnabled()) continue;
        input->SetEnabled(false);
        Components.emplace_back(input);
    }
}

void NUFix::OnDisable() {
    for (const eng::Ref<eng::Component>& input : Components)
        if (input) input->SetEnabled(true);
    Components.clear();
}
