#pragma once
// The root of a widget tree and one layer of the overlay drawn over the world.
//
// Screen-space canvases (overlay, or camera with a render camera) span the frame: their
// RectTransform is driven to the frame's size in canvas units (frame pixels divided by the
// scale factor of a CanvasScaler on the same object; 1 without one), and world space of
// everything below them is frame pixels. The render camera of a screen-space camera canvas
// only tells which camera the canvas belongs to; it maps nothing, the canvas still spans the
// frame. A world-space canvas is an ordinary rectangle in the game world (a bar over a
// customer), drawn through its worldCamera or, without one, the main camera.
//
// Order: world-space canvases draw first, then screen-space camera, then overlay; within each
// by sortingOrder (equal orders keep the order they were enabled in); within a canvas by
// hierarchy, a parent before its children, siblings in order. A canvas inside another one is
// part of it unless it sets overrideSorting, which makes it a layer of its own with its own
// sortingOrder. A disabled canvas hides its tree and takes no pointer events.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/RenderService.h"

namespace eng {
class Camera;
}

namespace eng::ui {

class CanvasScaler;
class Graphic;
class ICanvasElement;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// A graphic as its canvas sees it: with the canvas groups above it applied.
struct CanvasGraphic {
    Graphic* graphic;
    float alpha;
    bool blocksRaycasts;
};

class Canvas : public Component, public OverlayLayer {
public:
    bool WantsUpdates() const override { return false; }

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    bool overrideSorting = false;

    Canvas* parentCanvas() const;  // the nearest canvas above this one's object
    Canvas* rootCanvas() const;    // the outermost: its render mode governs the whole tree
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    bool isScreenSpace() const;
    // Draws and takes pointer events as a layer of its own.
    bool isDrawLayer() const;
    float scaleFactor() const;
    Vec2 size() const;  // the frame in canvas units (screen space)
    // The camera that maps screen points onto this canvas: null for overlay canvases.
    Camera* eventCamera() const;

    // Brings the whole tree below the outermost canvas up to date: rectangles, layout groups
    // and widget looks. The event system and the renderer call it; call it to read positions
    // laid out by a layout group in the same frame.
    void UpdateLayout();
    // The graphics this layer draws, back to front.
    std::vector<CanvasGraphic> GraphicsInDrawOrder() const;
    // Where canvas world space lands in a frame of that size.
    bool WorldToPixels(Vec2 frameSize, Affine2& out) const;

    // Every canvas that is a draw layer in the current engine context, back to front.
    static std::vector<Canvas*> DrawLayersInOrder();

    int OverlaySortKey() const override;
    void DrawOverlay(DrawContext& context) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RectTransform;
    bool drivesItsRect() const;
    void DriveRect(RectTransform& rt) const;
    void UpdateElements();

    // What the last rectangle pass of this tree was made against. Widgets apply their own
    // changes to everything below them at once; a pass only has work when the tree, the frame,
    // the scale or the canvas itself has changed since.
    struct LayoutInputs {
        uint64_t hierarchy = 0;
        Vec2 screen;
        float scale = 0;
        RenderMode mode = RenderMode::ScreenSpaceOverlay;
        Vec3 position, localScale;
        float rotation = 0;
        bool operator==(const LayoutInputs&) const = default;
    };
    LayoutInputs LayoutInputsNow() const;
    bool laidOut_ = false;
    LayoutInputs laidOutFor_;

    // The canvas elements of the tree in update order, as the hierarchy was at elementsFor_.
    struct Element {
        Ref<Component> owner;
        Component* live;
        ICanvasElement* element;
    };
    std::vector<Element> elements_;
    uint64_t elementsFor_ = 0;
    bool haveElements_ = false;

    // The nearest canvas above, as the hierarchy was at parentFor_.
    struct ParentLookup {
        Canvas* canvas = nullptr;
        uint64_t hierarchy = 0;
        bool valid = false;
        ParentLookup() = default;
        ParentLookup(const ParentLookup&) {}
        ParentLookup& operator=(const ParentLookup&) {
            valid = false;
            return *this;
        }
    };
    mutable ParentLookup parent_;
    // The scaler on this object, as its component list was at componentsVersion (0: none
    // looked up; a copy looks again).
    struct ScalerLookup {
        const CanvasScaler* scaler = nullptr;
        uint64_t componentsVersion = 0;
        ScalerLookup() = default;
        ScalerLookup(const ScalerLookup&) {}
        ScalerLookup& operator=(const ScalerLookup&) {
            componentsVersion = 0;
            return *this;
        }
    };
    mutable ScalerLookup scaler_;
};

}  // namespace eng::ui
