#pragma once
// The panel manager: creates a panel from its template on its first show, shows and hides
// panels in show order with canvas sorting orders 20 apart, and works off a first-in-
// first-out queue of pending panels. A panel is found by its class's simple name, which is
// also the name of its template and of the object made from it.
//
// At a change of the active scene the registry of panels is forgotten; the panels are neither
// hidden nor destroyed (their objects go with the scene). The visible list and the queue stay;
// entries whose objects are gone are dropped from the visible list at the next sorting pass.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/TypeNames.h"
#include "game/ui/UIBase.h"

namespace Ostrelle::UI {

class UIManager {
public:
    // The objects Initialize looks for: the panels' render camera and the parent of every panel.
    static constexpr const char* kUICameraName = "UICamera";
    static constexpr const char* kUIRootName = "UIRoot";

    using PopCallback = std::function<void(UIBase*)>;

    static UIManager& Instance();
    // Forgets the manager and everything it holds; the next Instance() makes a new one.
    static void ResetInstance();

    // Finds "UICamera" and "UIRoot" in the loaded scenes.
    void Initialize();

    template <class T>
    std::shared_ptr<T> ShowPanel();
    template <class T>
    void HidePanel() {
        HidePanel(PanelName<T>());
    }
    void HidePanel(const std::string& wndName);
    // The visible panel of class T; none (logged) when it is not visible.
    template <class T>
    std::shared_ptr<T> GetPanel();
    template <class T>
    void DestroyPanel() {
        DestroyPanel(PanelName<T>());
    }
    // Destroys every registered panel whose name is not in filterlist, last created first, then
    // lets go of the assets nothing holds any more.
    void DestroyAllPanel(const std::vector<std::string>& filterlist = {});
    int CanvasOrder() const { return static_cast<int>(mVisibleWindowList.size()) * mSortingOrderStep; }

    template <class T>
    void PushWindowToStack(PopCallback popCallBack = nullptr);
    void StartPopFirstStackWindow();
    template <class T>
    void PushAndPopStackWindow(PopCallback popCallBack = nullptr) {
        PushWindowToStack<T>(std::move(popCallBack));
        StartPopFirstStackWindow();
    }
    bool PopStackWindow();
    void ClearStackWindows() { mWindowStack.clear(); }

    template <class T>
    static std::string PanelName() {
        return CodeBind::TypeNames::Simple(typeid(T));
    }

    // Read-only views for tests.
    const std::vector<std::shared_ptr<UIBase>>& VisibleWindows() const { return mVisibleWindowList; }
    bool IsWorkingOffQueue() const { return mStartPopStackWndStatus; }

private:
    UIManager() = default;
    void WatchSceneChanges();
    void ForgetRegisteredPanels();

    std::shared_ptr<UIBase> InitializeWindow(std::shared_ptr<UIBase> panelBase, const std::string& PanelName);
    eng::GameObject* LoadPanel(const std::string& panelName, bool needsBinding);
    std::shared_ptr<UIBase> ShowPanel(std::shared_ptr<UIBase> panel);
    std::shared_ptr<UIBase> ShowWindow(const std::string& winName);
    std::shared_ptr<UIBase> GetPanel(const std::string& winName) const;
    std::shared_ptr<UIBase> FindVisible(const std::string& winName) const;
    void HidePanel(const std::shared_ptr<UIBase>& panel);
    void DestroyPanel(const std::string& wndName);
    void DestoryPanel(const std::shared_ptr<UIBase>& panel);
    void RefreshCanvasOrder();
    void PopNextStackWindow(const std::shared_ptr<UIBase>& panelBase);
    bool IsVisible(const std::shared_ptr<UIBase>& panel) const;

    eng::Ref<eng::Camera> mUICamera;
    eng::Ref<eng::Transform> mUIRoot;
    std::map<std::string, std::shared_ptr<UIBase>> mAllWindowDic;
    std::vector<std::shared_ptr<UIBase>> mAllWindowList;
    std::vector<std::shared_ptr<UIBase>> mVisibleWindowList;
    std::deque<std::shared_ptr<UIBase>> mWindowStack;
    bool mStartPopStackWndStatus = false;
    int mSortingOrderStep = 20;

    static inline std::unique_ptr<UIManager> s_Instance;
};

template <class T>
std::shared_ptr<T> UIManager::ShowPanel() {
    static_assert(std::is_base_of_v<UIBase, T>, "panels derive from UIBase");
    const std::string name = PanelName<T>();
    std::shared_ptr<UIBase> shown = GetPanel(name) ? ShowWindow(name) : InitializeWindow(std::make_shared<T>(), name);
    return std::dynamic_pointer_cast<T>(shown);
}

template <class T>
std::shared_ptr<T> UIManager::GetPanel() {
    static_assert(std::is_base_of_v<UIBase, T>, "panels derive from UIBase");
    return std::dynamic_pointer_cast<T>(FindVisible(PanelName<T>()));
}

template <class T>
void UIManager::PushWindowToStack(PopCallback popCallBack) {
    static_assert(std::is_base_of_v<UIBase, T>, "panels derive from UIBase");
    auto panel = std::make_shared<T>();
    panel->PopStackListener = std::move(popCallBack);
    mWindowStack.push_back(std::move(panel));
}

}  // namespace Ostrelle::UI
