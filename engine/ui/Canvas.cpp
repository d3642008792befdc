/*
 * Lays out a widget tree and draws it in sorted layers. DrawOverlay goes through UpdateLayout,
 * which hands over to the outermost canvas, places rectangles when their inputs have changed and
 * then runs the element updates; after that the tree is walked for the graphics to draw. Lookups
 * and the element list are cached against version counters, while a shared pass record holds the
 * screen size and scale factors during rectangle work. Enabling registers the canvas with the UI
 * and render services, and disabling removes it from both.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIService.h"

namespace eng::ui {

namespace {

Vec2 FrameSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

// While the rectangles of a tree are placed, nothing but rectangle code runs, so the frame
// size and the canvases' scale factors hold still; every rectangle asks for them (through
// its canvas) many times over. They are read once per pass.
struct RectPass {
    int depth = 0;
    bool haveScreen = false;
    Vec2 screen;
    std::vector<std::pair<const Canvas*, float>> scales;
};
RectPass gRectPass;

class RectPassScope {
public:
    RectPassScope() { ++gRectPass.depth; }
    ~RectPassScope() {
        // Only the outermost scope clears the record, so a pass begun inside another keeps the
        // values already read. The clearing is needed because scales is keyed by raw canvas
        // pointer and would go stale after a resize.
        if (--gRectPass.depth > 0) return;
        gRectPass.haveScreen = false;
        gRectPass.scales.clear();
    }
    RectPassScope(const RectPassScope&) = delete;
    RectPassScope& operator=(const RectPassScope&) = delete;
};

Vec2 ScreenSize() {
    if (gRectPass.depth == 0) return FrameSize();
    if (!gRectPass.haveScreen) {
        gRectPass.screen = FrameSize();
        gRectPass.haveScreen = true;
    }
    return gRectPass.screen;
}

// Groups combine by multiplication and by and: 0.5 inside 0.5 gives 0.25, and once blocks is false
// nothing deeper can turn it back on.
void ApplyGroups(const GameObject* go, float& alpha, bool& blocks) {
    for (const auto& c : go->components())
        if (auto* g = CachedCast<const CanvasGroup>(c.get()); g && g->enabled()) {
            alpha *= g->alpha;
            blocks = blocks && g->blocksRaycasts;
        }
}

// Walks parent first, so later entries draw on top. alpha and blocks are passed by value, which
// keeps one branch's groups from leaking into its siblings.
void CollectGraphics(const GameObject* go, bool isLayerRoot, float alpha, bool blocks, std::vector<CanvasGraphic>& out) {
    if (!go->activeSelf() || go->isDestroyPending()) return;
    // The layer's own root skips this test; with overrideSorting set it would otherwise exclude
    // itself.
    if (!isLayerRoot)
        if (const Canvas* nested = go->GetComponent<Canvas>(); nested && (!nested->enabled() || nested->overrideSorting))
            return;  // hidden, or drawn as a layer of its own
    // Applied before the graphics are gathered, so a group also affects graphics on its own
    // object.
    ApplyGroups(go, alpha, blocks);
    for (const auto& c : go->components())
        if (auto* g = CachedCast<Graphic>(c.get()); g && g->enabled()) out.push_back({g, alpha, blocks});
    for (const Transform* child : go->transform()->children()) CollectGraphics(child->gameObject(), false, alpha, blocks, out);
}

// The elements of the active part of the tree: an object's own in component order, then its
// children's.
template <class Out>
void CollectElements(GameObject* go, Out& out) {
    if (!go->activeSelf()) return;
    // Disabled components are collected too, because UpdateElements checks enabled at each run.
    for (const auto& c : go->components())
        if (auto* e = CachedCast<ICanvasElement>(c.get())) out.push_back({c.get(), c.get(), e});
    for (const Transform* child : go->transform()->children()) CollectElements(child->gameObject(), out);
}

}  // namespace

// Null is a valid cached answer, meaning a root canvas, so a separate valid flag tells it from not
// having looked yet.
Canvas* Canvas::parentCanvas() const {
    if (parent_.valid && parent_.hierarchy == GameObject::hierarchyVersion()) return parent_.canvas;
    Canvas* found = nullptr;
    for (Transform* t = transform()->parent(); t && !found; t = t->parent()) found = t->gameObject()->GetComponent<Canvas>();
    parent_.canvas = found;
    parent_.hierarchy = GameObject::hierarchyVersion();
    parent_.valid = true;
    return found;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    while (Canvas* p = root->parentCanvas()) root = p;
    return root;
}

bool Canvas::isScreenSpace() const { return rootCanvas()->renderMode != RenderMode::WorldSpace; }

// A disabled canvas anywhere above hides this one, even with overrideSorting set. A nested canvas
// without overrideSorting is not a layer, as the layer above it collects its graphics.
bool Canvas::isDrawLayer() const {
    if (!isActiveAndEnabled()) return false;
    bool nested = false;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (const Canvas* c = t->gameObject()->GetComponent<Canvas>()) {
            if (!c->enabled()) return false;
            nested = true;
        }
    return !nested || overrideSorting;
}

float Canvas::scaleFactor() const {
    if (gRectPass.depth > 0)
        for (const auto& [canvas, scale] : gRectPass.scales)
            if (canvas == this) return scale;
    // The component search is repeated only when this object's component list has changed; the
    // factor itself is still asked for anew outside a pass.
    if (scaler_.componentsVersion != gameObject()->componentsVersion()) {
        scaler_.scaler = GetComponent<CanvasScaler>();
        scaler_.componentsVersion = gameObject()->componentsVersion();
    }
    const CanvasScaler* scaler = scaler_.scaler;
    const float scale = scaler ? scaler->ScaleFactorFor(ScreenSize()) : 1.0f;
    if (gRectPass.depth > 0) gRectPass.scales.emplace_back(this, scale);
    return scale;
}

// A 2160 x 3840 frame at scale 2 gives 1080 x 1920 units. A scale of zero or less falls back to
// the raw frame size instead of dividing.
Vec2 Canvas::size() const {
    const float s = scaleFactor();
    return s > 0 ? ScreenSize() / s : ScreenSize();
}

// Mode and camera come from the root, so a nested canvas's own worldCamera is ignored. Null can
// also mean that a camera canvas has no camera set, or that a world canvas finds no main camera.
Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return root->worldCamera.Get();
        case RenderMode::WorldSpace: return root->worldCamera ? root->worldCamera.Get() : Camera::main();
    }
    return nullptr;
}

bool Canvas::drivesItsRect() const { return isRootCanvas() && renderMode != RenderMode::WorldSpace; }

// For a 2160 x 3840 frame at scale 2, the rectangle is 1080 x 1920 units, centred on pixel (1080,
// 1920) and scaled by 2, so it covers the frame exactly. Depth is kept.
void Canvas::DriveRect(RectTransform& rt) const {
    const Vec2 screen = ScreenSize();
    const float s = scaleFactor();
    rt.anchorMin_ = {0, 0};
    rt.anchorMax_ = {0, 0};
    rt.pivot_ = {0.5f, 0.5f};
    rt.sizeDelta_ = size();
    rt.anchoredPosition_ = screen * 0.5f;
    rt.SetPosition({screen.x * 0.5f, screen.y * 0.5f, rt.position().z});
    rt.SetEulerZ(0);
    const Transform* parent = rt.parent();
    const Vec3 ps = parent ? parent->lossyScale() : Vec3::one();
    // Dividing by the parent's scale cancels it: under a parent scaled 0.5, a factor of 2 becomes
    // a local scale of 4. A zero parent scale cannot be cancelled, so s is used as it is.
    rt.SetLocalScale({ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, 1});
}

void Canvas::UpdateLayout() {
    Canvas* root = rootCanvas();
    if (root != this) {
        root->UpdateLayout();
        return;
    }
    if (auto* rt = CachedCast<RectTransform>(transform())) {
        // Opened before the inputs are read, so the comparison and the placement see the same
        // screen and scale. It closes before UpdateElements, whose widget code then reads live
        // values.
        RectPassScope pass;
        const LayoutInputs inputs = LayoutInputsNow();
        // A screen canvas under another object undoes that object's pose, which no version tells.
        if (!laidOut_ || (transform()->parent() && drivesItsRect()) || !(inputs == laidOutFor_)) {
            rt->ForceUpdateRectTransforms();
            laidOut_ = true;
            // These are the values from before the placement. If placing moves or rescales the
            // canvas itself, the next call sees a difference and places the tree again.
            laidOutFor_ = inputs;
        }
    }
    // An inactive tree still gets its rectangles placed, but its elements are not updated.
    if (gameObject()->activeInHierarchy()) UpdateElements();
}

Canvas::LayoutInputs Canvas::LayoutInputsNow() const {
    LayoutInputs in;
    in.hierarchy = GameObject::hierarchyVersion();
    in.screen = ScreenSize();
    // Kept beside the screen size because a changed scaler setting alters the scale while the
    // frame stays the same.
    in.scale = scaleFactor();
    in.mode = renderMode;
    in.position = transform()->localPosition();
    in.localScale = transform()->localScale();
    in.rotation = transform()->localRotation();
    return in;
}

void Canvas::UpdateElements() {
    if (!haveElements_ || elementsFor_ != GameObject::hierarchyVersion()) {
        elements_.clear();
        CollectElements(gameObject(), elements_);
        elementsFor_ = GameObject::hierarchyVersion();
        haveElements_ = true;
    }
    // An update that changes the tree leaves the list behind: the rest of it is taken as it
    // stands now, element by element, and the next pass collects the tree afresh.
    bool treeChanged = false;
    // Indexing and rereading the size keep the loop valid if an element calls UpdateLayout, which
    // can refill elements_ during the iteration.
    for (size_t i = 0; i < elements_.size(); ++i) {
        // While the tree is as collected, every owner is alive (destroying one changes it).
        Component* owner = treeChanged ? elements_[i].owner.Get() : elements_[i].live;
        if (!owner || !owner->enabled()) continue;
        // Collection left out inactive objects, but a change since then may have deactivated this
        // one.
        if (treeChanged && !owner->gameObject()->activeInHierarchy()) continue;
        elements_[i].element->CanvasUpdate();
        treeChanged = treeChanged || elementsFor_ != GameObject::hierarchyVersion();
    }
}

// The entries hold raw pointers, so use the list before anything can destroy a graphic.
std::vector<CanvasGraphic> Canvas::GraphicsInDrawOrder() const {
    std::vector<CanvasGraphic> out;
    if (!isDrawLayer()) return out;
    float alpha = 1;
    bool blocks = true;
    // Groups above the layer still count, even for one with overrideSorting. Those on the canvas
    // object are left to CollectGraphics, or they would be applied twice.
    for (Transform* t = transform()->parent(); t; t = t->parent()) ApplyGroups(t->gameObject(), alpha, blocks);
    CollectGraphics(gameObject(), true, alpha, blocks, out);
    return out;
}

bool Canvas::WorldToPixels(Vec2 frameSize, Affine2& out) const {
    if (isScreenSpace()) {
        const Vec2 screen = ScreenSize();
        // Canvas world space is already screen pixels, so only a target of another size needs
        // scaling: 540 wide for a 1080 screen gives 0.5.
        out = Affine2{frameSize.x / screen.x, 0, 0, frameSize.y / screen.y, 0, 0};
        return true;
    }
    const Camera* camera = eventCamera();
    if (!camera) return false;
    out = camera->WorldToScreenMatrix(frameSize);
    return true;
}

std::vector<Canvas*> Canvas::DrawLayersInOrder() {
    std::vector<Canvas*> layers;
    UIService* service = Engine::Get().FindService<UIService>();
    if (!service) return layers;
    for (Canvas* c : service->canvases())
        if (c->isDrawLayer()) layers.push_back(c);
    // Stability matters here: layers with equal keys keep the order of the service's list.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->OverlaySortKey() < b->OverlaySortKey(); });
    return layers;
}

int Canvas::OverlaySortKey() const {
    // World-space layers under screen-space camera layers under overlay layers.
    int band = 0;
    switch (rootCanvas()->renderMode) {
        case RenderMode::WorldSpace: band = 0; break;
        case RenderMode::ScreenSpaceCamera: band = 1; break;
        case RenderMode::ScreenSpaceOverlay: band = 2; break;
    }
    // The clamp keeps orders inside their band: the highest camera key is 132767 and the lowest
    // overlay key 167232. A nested layer takes its band from the root but uses its own
    // sortingOrder.
    return band * 100000 + std::clamp(sortingOrder, -32768, 32767);
}

void Canvas::DrawOverlay(DrawContext& context) {
    if (!isDrawLayer()) return;
    // Must come before the graphics are collected, since element updates can change the tree.
    // GraphicsInDrawOrder checks isDrawLayer again, so a canvas disabled by such an update draws
    // nothing.
    UpdateLayout();
    Affine2 toPixels;
    const Vec2 frame{static_cast<float>(context.width()), static_cast<float>(context.height())};
    if (!WorldToPixels(frame, toPixels)) {
        // The key names no canvas, so all canvases share this one warning.
        if (Engine::Get().Service<RenderService>().FirstTime("world canvas without camera"))
            Log::Warning("World-space canvas \"{}\" has no camera to be drawn through", gameObject()->name());
        return;
    }
    for (const CanvasGraphic& entry : GraphicsInDrawOrder()) {
        GraphicDrawFrame f{context, toPixels, entry.alpha};
        entry.graphic->Draw(f);
    }
}

void Canvas::OnEnable() {
    if (!CachedCast<RectTransform>(transform()))
        Log::Warning("Canvas \"{}\" has no RectTransform: widgets below it are laid out against nothing",
                     gameObject()->name());
    Engine::Get().Service<UIService>().AddCanvas(this);
    Engine::Get().Service<RenderService>().AddOverlay(this);
    // Places the rectangles at once, without waiting for UpdateLayout; laidOutFor_ is left
    // untouched.
    if (auto* rt = CachedCast<RectTransform>(transform())) rt->ForceUpdateRectTransforms();
}

void Canvas::OnDisable() {
    // A service that is no longer there is skipped, so disabling also works without one.
    if (UIService* ui = Engine::Get().FindService<UIService>()) ui->RemoveCanvas(this);
    if (RenderService* render = Engine::Get().FindService<RenderService>()) render->RemoveOverlay(this);
}

}  // namespace eng::ui
