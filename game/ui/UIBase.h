#pragma once
// The base of the game's panels. It finds the parts every panel template may have (its
// binding component, canvas group, "UIMask" and "Panel" children) and keeps a record of the
// widgets it gave listeners to, so that exactly those listeners (the ones added in code,
// not the ones the template set) can be taken off again when the panel goes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"  // Toggle.h reads the group inline
#include "game/ui/CSCodeBindMono.h"
#include "game/ui/PanelBehaviour.h"

namespace Ostrelle::UI {

class UIBase : public PanelBehaviour {
public:
    // The children of a panel template's root: the dimmed backdrop and the panel's widgets.
    static constexpr const char* kMaskName = "UIMask";
    static constexpr const char* kPanelName = "Panel";

    UIBase() = default;

    void OnAwake() override;
    void OnShow() override {}
    void OnUpdate() override {}
    void OnHide() override {}
    void OnDestroy() override;
    void SetVisible(bool isVisble) override;

    // A missing widget (none or destroyed) is ignored; each widget is recorded once.
    void AddButtonClickListener(eng::ui::Button* btn, std::function<void()> action);
    void AddToggleClickListener(eng::ui::Toggle* toggle, std::function<void(bool, eng::ui::Toggle*)> action);
    // Replaces the listeners code gave the field before.
    void AddInputFieldListener(eng::ui::InputField* input, std::function<void(const std::string&)> onChangeAction,
                               std::function<void(const std::string&)> endAction);
    void RemoveAllButtonListener();
    void RemoveAllToggleListener();
    void RemoveAllInputListener();

    void HideSelf();
    void SetMaskVisible(bool /*isVisble*/) {}

protected:
    eng::Ref<eng::Transform> mPanelTrans;
    eng::Ref<CodeBind::CSCodeBindMono> mBindMono;

private:
    std::vector<eng::Ref<eng::ui::Button>> mAllButtonList;
    std::vector<eng::Ref<eng::ui::Toggle>> mToggleList;
    std::vector<eng::Ref<eng::ui::InputField>> mInputList;
    eng::Ref<eng::ui::CanvasGroup> mCanvasGroup;
    eng::Ref<eng::ui::CanvasGroup> mUIMaskCanvasGroup;
};

}  // namespace Ostrelle::UI
