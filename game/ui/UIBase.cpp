/*
 * Looks up a panel's standard parts on creation, shows and hides its root, and records the widgets
 * it listens to. The add methods fill the records, the remove methods walk them, and OnDestroy
 * strips the listeners before emptying the records. Hiding goes through the manager, by the same
 * class name that ShowPanel files the panel under.
 */
#include "game/ui/UIBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/TypeNames.h"
#include "game/ui/UIManager.h"

namespace Ostrelle::UI {

namespace {
// Keeps a widget with several listeners in the list once, so removal visits it once.
template <class T>
void RecordOnce(std::vector<eng::Ref<T>>& list, T* widget) {
    if (std::find(list.begin(), list.end(), eng::Ref<T>(widget)) == list.end()) list.emplace_back(widget);
}
}  // namespace

void UIBase::OnAwake() {
    eng::GameObject* root = gameObject.Get();
    if (!root) return;
    mBindMono = root->GetComponent<CodeBind::CSCodeBindMono>();
    mCanvasGroup = root->GetComponent<eng::ui::CanvasGroup>();
    if (!mCanvasGroup) eng::Log::Warning("{}: the panel has no CanvasGroup on its root; its root is shown and hidden", Name);
    // Both children are optional; a template without them leaves the references empty.
    eng::Transform* mask = root->transform()->Find(kMaskName);
    mUIMaskCanvasGroup = mask ? mask->gameObject()->GetComponent<eng::ui::CanvasGroup>() : nullptr;
    mPanelTrans = root->transform()->Find(kPanelName);
}

// The removals come first because they walk the lists cleared below.
void UIBase::OnDestroy() {
    RemoveAllButtonListener();
    RemoveAllToggleListener();
    RemoveAllInputListener();
    mAllButtonList.clear();
    mToggleList.clear();
    mInputList.clear();
}

void UIBase::SetVisible(bool isVisble) {
    Visible = isVisble;
    // The canvas group sits on the root; without one the root itself is what shows.
    eng::GameObject* shown = mCanvasGroup ? mCanvasGroup->gameObject() : gameObject.Get();
    if (shown) shown->SetActive(isVisble);
}

// Repeated calls add up, unlike those for input fields. An empty action still records the button,
// so a later removal also clears listeners added to its onClick elsewhere in code.
void UIBase::AddButtonClickListener(eng::ui::Button* btn, std::function<void()> action) {
    if (!btn) return;
    RecordOnce(mAllButtonList, btn);
    if (action) btn->onClick.AddListener(std::move(action));
}

void UIBase::AddToggleClickListener(eng::ui::Toggle* toggle, std::function<void(bool, eng::ui::Toggle*)> action) {
    if (!toggle) return;
    RecordOnce(mToggleList, toggle);
    // The listener keeps a reference instead of the raw pointer, so the action is never handed a
    // dangling toggle.
    eng::Ref<eng::ui::Toggle> ref(toggle);
    toggle->onValueChanged.AddListener([action = std::move(action), ref](bool isOn) {
        if (action) action(isOn, ref.Get());
    });
}

// Both events are emptied before anything is added, so a call with one empty action also drops the
// old listener of that event.
void UIBase::AddInputFieldListener(eng::ui::InputField* input, std::function<void(const std::string&)> onChangeAction,
                                   std::function<void(const std::string&)> endAction) {
    if (!input) return;
    RecordOnce(mInputList, input);
    input->onValueChanged.RemoveAllListeners();
    input->onEndEdit.RemoveAllListeners();
    if (onChangeAction) input->onValueChanged.AddListener(std::move(onChangeAction));
    if (endAction) input->onEndEdit.AddListener(std::move(endAction));
}

// Entries whose button is gone are skipped. The list stays filled, so this can be called again
// after more listeners are added.
void UIBase::RemoveAllButtonListener() {
    for (const auto& btn : mAllButtonList)
        if (btn) btn->onClick.RemoveAllListeners();
}

void UIBase::RemoveAllToggleListener() {
    for (const auto& toggle : mToggleList)
        if (toggle) toggle->onValueChanged.RemoveAllListeners();
}

void UIBase::RemoveAllInputListener() {
    for (const auto& input : mInputList) {
        if (!input) continue;
        input->onValueChanged.RemoveAllListeners();
        input->onEndEdit.RemoveAllListeners();
    }
}

void UIBase::HideSelf() {
    // typeid needs the object, not the pointer, to give the derived panel's class; typeid(this)
    // would name UIBase for every panel.
    const UIBase& self = *this;
    UIManager::Instance().HidePanel(CodeBind::TypeNames::Simple(typeid(self)));
}

}  // namespace Ostrelle::UI
