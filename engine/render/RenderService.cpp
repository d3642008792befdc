/*
 * Reacts to the loop's phases: Render draws the scene if a target is set, and AfterLate has the
 * trails record their positions. Overlays are held as raw pointers, so a layer must leave the list
 * before it dies, while trails are held as Refs and tested before use.
 */
#include "engine/render/RenderService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace eng {

void RenderService::OnPhase(LoopPhase phase) {
    if (phase == LoopPhase::Render && frameTarget_) SceneRenderer::Render(*frameTarget_);
    if (phase != LoopPhase::AfterLate) return;
    // Trails follow where their objects ended up this frame, camera moves and all.
    const float now = Time::time();
    // Iterates over a copy, so a Record that adds or removes trails cannot disturb the loop.
    auto trails = trails_;
    for (auto& t : trails)
        if (t) t->Record(now);
}

void RenderService::OnComponentDestroying(Component* c) {
    // Drops a layer that is destroyed while still listed, which would otherwise leave a dangling
    // pointer.
    if (auto* layer = dynamic_cast<OverlayLayer*>(c)) RemoveOverlay(layer);
}

void RenderService::SetScreenSize(int w, int h) {
    if (w <= 0 || h <= 0) {
        Log::Warning("Screen size {}x{} is not a size; keeping {}x{}", w, h, screenWidth_, screenHeight_);
        return;
    }
    screenWidth_ = w;
    screenHeight_ = h;
}

void RenderService::AddOverlay(OverlayLayer* layer) {
    if (layer && std::find(overlays_.begin(), overlays_.end(), layer) == overlays_.end()) overlays_.push_back(layer);
}

void RenderService::RemoveOverlay(OverlayLayer* layer) { std::erase(overlays_, layer); }

std::vector<OverlayLayer*> RenderService::SortedOverlays() const {
    std::vector<OverlayLayer*> sorted = overlays_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](OverlayLayer* a, OverlayLayer* b) { return a->OverlaySortKey() < b->OverlaySortKey(); });
    return sorted;
}

void RenderService::AddTrail(TrailRenderer* trail) {
    for (auto& t : trails_)
        if (t == trail) return;
    trails_.emplace_back(trail);
}

void RenderService::RemoveTrail(TrailRenderer* trail) {
    // Also sweeps out Refs whose trail is gone.
    std::erase_if(trails_, [&](const Ref<TrailRenderer>& t) { return !t || t == trail; });
}

}  // namespace eng
