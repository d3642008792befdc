#pragma once
// Rendering state of one engine context: the frame size, the screen-space layers drawn over
// the world (UI canvases), the trails that record their path, and warnings already given.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace eng {

class DrawContext;
class TrailRenderer;

// Something drawn in frame pixels over the world, such as a UI canvas. Layers with a higher
// key draw later (on top); equal keys keep the order they were added in. A layer adds itself
// when enabled and removes itself when disabled.
class OverlayLayer {
public:
    virtual ~OverlayLayer() = default;
    virtual int OverlaySortKey() const = 0;
    virtual void DrawOverlay(DrawContext& context) = 0;
};

class RenderService : public EngineService {
public:
    void OnPhase(LoopPhase phase) override;
    void OnComponentDestroying(Component* c) override;

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int w, int h);

    void AddOverlay(OverlayLayer* layer);
    void RemoveOverlay(OverlayLayer* layer);
    std::vector<OverlayLayer*> SortedOverlays() const;

    void AddTrail(TrailRenderer* trail);
    void RemoveTrail(TrailRenderer* trail);

    // Where the loop's Render phase draws the scene. A backend sets it around the steps whose
    // frames it shows and clears it afterwards; without one (headless) nothing is drawn.
    void SetFrameTarget(DrawContext* target) { frameTarget_ = target; }
    DrawContext* frameTarget() const { return frameTarget_; }

    // True the first time a key is seen in this context: for warnings given once.
    bool FirstTime(const std::string& key) { return warned_.insert(key).second; }

private:
    int screenWidth_ = 540;
    int screenHeight_ = 960;
    DrawContext* frameTarget_ = nullptr;
    std::vector<OverlayLayer*> overlays_;
    std::vector<Ref<TrailRenderer>> trails_;
    std::unordered_set<std::string> warned_;
};

}  // namespace eng
