#pragma once
// Builders, a pointer driver and a draw recorder shared by the widget tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Pointer.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ui_test {

using namespace eng;
using namespace eng::ui;
using eng::ui::Image;  // eng::Image is the renderer's picture; test files write ui::Image

inline void ExpectNear(Vec2 actual, Vec2 expected, float tol = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
}

// A screen-space canvas over the whole 540 x 960 frame, one canvas unit per pixel.
inline Canvas* MakeCanvas(const char* name, int sortingOrder = 0, RenderMode mode = RenderMode::ScreenSpaceOverlay) {
    RectTransform* rt = RectTransform::Create(name);
    auto* canvas = rt->gameObject()->AddComponent<Canvas>();
    canvas->renderMode = mode;
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

// A widget with a point anchor at the parent's centre.
inline RectTransform* MakeRect(const char* name, Transform* parent, Vec2 position, Vec2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

inline Image* MakeImage(const char* name, Transform* parent, Vec2 position = {}, Vec2 size = {100, 100}) {
    return MakeRect(name, parent, position, size)->gameObject()->AddComponent<Image>();
}

// Feeds the pointer device and runs one frame per call.
class PointerDriver {
public:
    explicit PointerDriver(Engine& engine) : engine_(engine) {}
    void Press(Vec2 at) { Feed(at, true); }
    void MoveTo(Vec2 at) { Feed(at, true); }
    void Release(Vec2 at) { Feed(at, false); }
    void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }

    // Writes to the device without running a frame: several changes then reach one frame.
    void Write(Vec2 at, bool down) {
        Pointer::current().SetPosition(at);
        Pointer::current().SetPressed(down);
    }

private:
    void Feed(Vec2 at, bool down) {
        Pointer::current().SetPosition(at);
        Pointer::current().SetPressed(down);
        engine_.Step();
    }
    Engine& engine_;
};

// Writes "<event>:<object>" for every pointer event its object receives.
class EventLog : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    bool WantsUpdates() const override { return false; }
    void OnPointerDown(PointerEventData& d) override {
        Add("down");
        pressWorld = d.pointerCurrentRaycast.worldPosition;
    }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData& d) override {
        Add("drag");
        lastDelta = d.delta;
    }
    void OnEndDrag(PointerEventData&) override { Add("end"); }

    std::vector<std::string>* sink = nullptr;  // shared by several logs; own calls when null
    std::vector<std::string> calls;
    Vec2 lastDelta;
    Vec2 pressWorld;  // the press point in the world of what was hit

private:
    void Add(const char* what) { (sink ? *sink : calls).push_back(std::string(what) + ":" + gameObject()->name()); }
};

class RecordingContext : public DrawContext {
public:
    struct Quad {
        std::vector<DrawVertex> vertices;
        std::string sprite;
    };
    int width() const override { return 540; }
    int height() const override { return 960; }
    void Clear(Color) override {}
    void DrawTriangles(std::span<const DrawVertex> v, std::span<const int>, const Sprite* texture) override {
        quads.push_back({{v.begin(), v.end()}, texture ? texture->name() : ""});
        order.push_back("quad:" + quads.back().sprite);
    }
    void DrawText(const TextDraw& t) override {
        texts.push_back(t);
        order.push_back("text:" + t.text);
    }

    void Reset() {
        quads.clear();
        texts.clear();
        order.clear();
    }

    std::vector<Quad> quads;
    std::vector<TextDraw> texts;
    std::vector<std::string> order;  // "quad:<sprite>" and "text:<text>", as drawn
};

}  // namespace ui_test
