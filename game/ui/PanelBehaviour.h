#pragma once
// What the panel manager needs of a panel: the object made from its template, its canvas
// (whose sorting order the manager sets) and the hooks it calls as the panel is created,
// shown, hidden and destroyed. A panel is a plain object owned by the manager, not a
// component; its visible part is the template copy.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace Ostrelle::UI {

class UIBase;

class PanelBehaviour {
public:
    virtual ~PanelBehaviour() = default;
    PanelBehaviour(const PanelBehaviour&) = delete;
    PanelBehaviour& operator=(const PanelBehaviour&) = delete;

    eng::Ref<eng::GameObject> gameObject;
    eng::Ref<eng::Transform> transform;
    eng::Ref<eng::ui::Canvas> Canvas;
    std::string Name;
    bool Visible = false;
    // Shown by the pending-panel queue: closing it shows the next queued panel.
    bool PopStack = false;
    std::function<void(UIBase*)> PopStackListener;

    virtual void OnAwake() {}
    virtual void OnShow() {}
    virtual void OnUpdate() {}
    virtual void OnHide() {}
    virtual void OnDestroy() {}
    virtual void SetVisible(bool isVisble) { Visible = isVisble; }

protected:
    PanelBehaviour() = default;
};

}  // namespace Ostrelle::UI
