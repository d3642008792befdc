/*
 * Creates, shows, hides and destroys panels and sorts their canvases. A panel's class name serves
 * as both template name and registry key, so showing a registered class again brings back the
 * existing panel. The visible list is kept in show order, and canvas order follows from it.
 * Initialize supplies the camera and root that new panels attach to. A separate queue shows one
 * panel at a time: hiding or destroying the panel it showed brings up the next.
 */
#include "game/ui/UIManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CSCodeBindMono.h"
#include "game/ui/ICSCodeBind.h"

namespace Ostrelle::UI {

namespace {
// Marks an engine context whose scene changes the manager already listens to. Scene
// callbacks live as long as their context, and tests make a context per test.
class SceneChangeWatch : public eng::EngineService {};

void LogMissingWindow(const std::string& name) { eng::Log::Error("没有加载到对应的窗口 窗口名字：{}", name); }
}  // namespace

UIManager& UIManager::Instance() {
    if (!s_Instance) s_Instance.reset(new UIManager());
    // Checked on every access, not just on creation, because the manager can outlive an engine
    // context and must listen to the new one as well.
    s_Instance->WatchSceneChanges();
    return *s_Instance;
}

void UIManager::ResetInstance() { s_Instance.reset(); }

void UIManager::WatchSceneChanges() {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine || engine->FindService<SceneChangeWatch>()) return;
    // Registering the marker makes later calls return early, so a context gets a single callback.
    // That callback looks at s_Instance when it runs, so it still works after ResetInstance.
    engine->Service<SceneChangeWatch>();
    eng::SceneManager::OnActiveSceneChanged([](eng::Scene, eng::Scene) {
        if (s_Instance) s_Instance->ForgetRegisteredPanels();
    });
}

void UIManager::ForgetRegisteredPanels() {
    // Nothing is called on the panels: their objects go with the scene, and with them the
    // listeners tied to those objects. A routine of a panel still showing (the handbook adding
    // cards) finds its objects gone at its next step and ends there.
    mAllWindowDic.clear();
    mAllWindowList.clear();
}

// Both references are overwritten even when nothing is found, so a scene without these objects
// does not keep those of the scene before.
void UIManager::Initialize() {
    eng::GameObject* camera = eng::GameObject::Find(kUICameraName);
    mUICamera = camera ? camera->GetComponent<eng::Camera>() : nullptr;
    eng::GameObject* root = eng::GameObject::Find(kUIRootName);
    mUIRoot = root ? root->transform() : nullptr;
    if (!mUICamera || !mUIRoot) eng::Log::Error("UI初始化失败，请检查.");
}

// The checks run on the template before it is copied, so a refused panel leaves no object in the
// scene. InitializeWindow logs each null result as a missing window.
eng::GameObject* UIManager::LoadPanel(const std::string& panelName, bool needsBinding) {
    if (!eng::Resources::HasTemplate(panelName)) return nullptr;
    eng::GameObject* original = eng::Resources::LoadTemplate(panelName);
    if (!original) return nullptr;
    // The manager sorts panels by their canvases, and a bound panel reads everything from its
    // binding component: a template without them cannot make a working panel.
    if (!original->GetComponent<eng::ui::Canvas>()) {
        eng::Log::Warning("Panel template \"{}\" has no Canvas on its root", panelName);
        return nullptr;
    }
    if (needsBinding && !original->GetComponent<CodeBind::CSCodeBindMono>()) {
        eng::Log::Warning("Panel template \"{}\" has no CSCodeBindMono on its root", panelName);
        return nullptr;
    }
    eng::GameObject* copy = eng::Instantiate(original, mUIRoot.Get(), false);
    if (!copy) return nullptr;
    eng::Transform* t = copy->transform();
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, 0, 0});
    t->SetEulerZ(0);
    // The panel's Name is read back from the object, and FindVisible, DestoryPanel and the filter
    // of DestroyAllPanel compare it, so it has to equal the registry key.
    copy->SetName(panelName);
    return copy;
}

std::shared_ptr<UIBase> UIManager::InitializeWindow(std::shared_ptr<UIBase> panelBase, const std::string& PanelName) {
    if (!panelBase) return nullptr;
    // The cast goes sideways from UIBase to the binding interface; it succeeds only for panels
    // that implement both, and only those need the binding component.
    const bool needsBinding = dynamic_cast<CodeBind::ICSCodeBind*>(panelBase.get()) != nullptr;
    eng::GameObject* object = LoadPanel(PanelName, needsBinding);
    if (!object) {
        LogMissingWindow(PanelName);
        return nullptr;
    }
    // Present on the copy because LoadPanel refuses a template without one.
    auto* canvas = object->GetComponent<eng::ui::Canvas>();
    panelBase->gameObject = object;
    panelBase->transform = object->transform();
    panelBase->Canvas = canvas;
    canvas->worldCamera = mUICamera;
    if (object->transform()->parent()) object->transform()->SetAsLastSibling();
    panelBase->Name = object->name();

    // OnAwake has to come first: it finds the canvas group that SetVisible looks for, and OnShow
    // may rely on both.
    panelBase->OnAwake();
    panelBase->SetVisible(true);
    panelBase->OnShow();

    // Stretched over the root; the lower anchor stays as the template has it.
    if (auto* rect = dynamic_cast<eng::ui::RectTransform*>(object->transform())) {
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMax({0, 0});
        rect->SetOffsetMin({0, 0});
    }

    mAllWindowDic[PanelName] = panelBase;
    mAllWindowList.push_back(panelBase);
    mVisibleWindowList.push_back(panelBase);
    RefreshCanvasOrder();
    return panelBase;
}

// The argument may end up serving only to name a class: when that class is already registered, the
// earlier panel is shown and returned, and the new one is dropped. Callers must go on with the
// returned pointer.
std::shared_ptr<UIBase> UIManager::ShowPanel(std::shared_ptr<UIBase> panel) {
    if (!panel) return nullptr;
    const UIBase& base = *panel;
    const std::string name = CodeBind::TypeNames::Simple(typeid(base));
    if (GetPanel(name)) return ShowWindow(name);
    return InitializeWindow(std::move(panel), name);
}

std::shared_ptr<UIBase> UIManager::ShowWindow(const std::string& winName) {
    std::shared_ptr<UIBase> panel = GetPanel(winName);
    if (!panel) {
        eng::Log::Error("{} 窗口不存在，请调用PopUpWindow 进行弹出", winName);
        return nullptr;
    }
    // A panel already visible is returned untouched: OnShow does not run again and its place in
    // the order stays.
    if (!panel->gameObject || IsVisible(panel)) return panel;
    mVisibleWindowList.push_back(panel);
    if (panel->transform && panel->transform->parent()) panel->transform->SetAsLastSibling();
    panel->SetVisible(true);
    panel->OnShow();
    RefreshCanvasOrder();
    return panel;
}

std::shared_ptr<UIBase> UIManager::GetPanel(const std::string& winName) const {
    auto it = mAllWindowDic.find(winName);
    return it == mAllWindowDic.end() ? nullptr : it->second;
}

// Searches only the shown panels, so a registered but hidden one is logged as not found; GetPanel
// finds both.
std::shared_ptr<UIBase> UIManager::FindVisible(const std::string& winName) const {
    for (const auto& panel : mVisibleWindowList)
        if (panel->gameObject && panel->Name == winName) return panel;
    eng::Log::Error("该窗口没有获取到：{}", winName);
    return nullptr;
}

bool UIManager::IsVisible(const std::shared_ptr<UIBase>& panel) const {
    return std::find(mVisibleWindowList.begin(), mVisibleWindowList.end(), panel) != mVisibleWindowList.end();
}

void UIManager::HidePanel(const std::string& wndName) {
    if (std::shared_ptr<UIBase> panel = GetPanel(wndName)) HidePanel(panel);
}

void UIManager::HidePanel(const std::shared_ptr<UIBase>& panel) {
    auto it = std::find(mVisibleWindowList.begin(), mVisibleWindowList.end(), panel);
    if (it != mVisibleWindowList.end()) {
        // Taken off the list before the hooks run, so IsVisible is already false inside OnHide and
        // a nested hide does not call OnHide again.
        mVisibleWindowList.erase(it);
        panel->SetVisible(false);
        panel->OnHide();
    }
    // Reached even when the panel was not visible; its PopStack flag decides whether the queue
    // moves on.
    PopNextStackWindow(panel);
}

void UIManager::DestroyPanel(const std::string& wndName) {
    if (std::shared_ptr<UIBase> panel = GetPanel(wndName)) DestoryPanel(panel);
}

void UIManager::DestoryPanel(const std::shared_ptr<UIBase>& panel) {
    // Held here: the lists may hold the last reference to the panel.
    std::shared_ptr<UIBase> keep = panel;
    if (GetPanel(keep->Name)) {
        mAllWindowDic.erase(keep->Name);
        std::erase(mAllWindowList, keep);
        std::erase(mVisibleWindowList, keep);
    }
    // The object is destroyed last, because the hooks still work on its widgets. OnHide runs here
    // for a panel that was already hidden too.
    keep->SetVisible(false);
    keep->OnHide();
    keep->OnDestroy();
    if (eng::GameObject* object = keep->gameObject.Get()) eng::Destroy(object);
    PopNextStackWindow(keep);
}

void UIManager::DestroyAllPanel(const std::vector<std::string>& filterlist) {
    // Works on a copy because DestoryPanel erases from the member list during the walk. Newest
    // panels go first, and names in the filter are kept.
    const std::vector<std::shared_ptr<UIBase>> panels = mAllWindowList;
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        if (std::find(filterlist.begin(), filterlist.end(), (*it)->Name) != filterlist.end()) continue;
        DestoryPanel(*it);
    }
    eng::Resources::UnloadUnusedAssets();
}

void UIManager::RefreshCanvasOrder() {
    // Panels of an unloaded scene may still be listed; their canvases are gone.
    std::erase_if(mVisibleWindowList, [](const std::shared_ptr<UIBase>& panel) { return !panel->gameObject; });
    // Position gives the order: three visible panels get 0, one step and two steps, so the panel
    // shown last is drawn on top.
    for (size_t i = 0; i < mVisibleWindowList.size(); ++i)
        if (eng::ui::Canvas* canvas = mVisibleWindowList[i]->Canvas.Get())
            canvas->sortingOrder = static_cast<int>(i) * mSortingOrderStep;
}

void UIManager::StartPopFirstStackWindow() {
    // The flag stays set while a queued panel is up and clears when the queue is found empty, so a
    // second start in between does not show two at once.
    if (mStartPopStackWndStatus) return;
    mStartPopStackWndStatus = true;
    PopStackWindow();
}

bool UIManager::PopStackWindow() {
    // Loops only past failures. With A and B queued and no template for A, A is logged and
    // dropped, B is shown and the result is true; closing B then finds the queue empty and ends
    // the run.
    while (!mWindowStack.empty()) {
        std::shared_ptr<UIBase> queued = std::move(mWindowStack.front());
        mWindowStack.pop_front();
        std::shared_ptr<UIBase> shown = ShowPanel(queued);
        // A panel that cannot be made would hold the queue forever: go on with the next.
        if (!shown) continue;
        // The flag and listener go on the shown panel, which may be an earlier instance than the
        // queued one.
        shown->PopStack = true;
        shown->PopStackListener = queued->PopStackListener;
        // Called through a local copy, so the callback may replace PopStackListener without
        // destroying the function that is running.
        PopCallback callback = shown->PopStackListener;
        if (callback) callback(shown.get());
        shown->PopStackListener = nullptr;
        return true;
    }
    mStartPopStackWndStatus = false;
    return false;
}

void UIManager::PopNextStackWindow(const std::shared_ptr<UIBase>& panelBase) {
    if (!mStartPopStackWndStatus || !panelBase->PopStack) return;
    // Cleared before popping, so a panel that is hidden and later destroyed moves the queue on
    // once, not twice.
    panelBase->PopStack = false;
    PopStackWindow();
}

}  // namespace Ostrelle::UI
