#pragma once
// A component the canvas brings up to date before it is hit-tested or drawn: layout groups
// place their children, selectables show their state.
namespace eng::ui {

class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void CanvasUpdate() = 0;
};

}  // namespace eng::ui
