/*
 * Drives the panel manager singleton through its public calls and checks the effect on panels,
 * scene objects, sorting orders and the log. A show request names a panel class; the manager
 * copies the template registered under that class's name, wakes and shows the panel, and the probe
 * hooks append to one shared list that the tests compare and drain. Templates and the UI root must
 * exist before the first show, so the fixture builds both in SetUp. Destroyed scene objects
 * disappear when the engine steps, so some checks step first and others deliberately read an
 * object before that.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/content/UIContent.h"
#include "game/progression/HandBookBox.h"
#include "game/ui/CSCodeBindMono.h"
#include "game/ui/CodeBindExtension.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIManager.h"
#include "support/GameTest.h"

namespace {

using Ostrelle::UI::UIBase;
using Ostrelle::UI::UIManager;

// Global because the manager creates the panels itself and a test has no chance to hand them a
// recorder. It outlives a single test, so SetUp has to clear it.
std::vector<std::string> calls;  // what the probe panels were asked to do, in order

// Writes every hook the manager calls as "<Name>.<hook>".
class ProbePanel : public UIBase {
public:
    // The base hook runs first, so an entry means the base work is already done. Name is read
    // here, so it must be assigned before the wake for the entry to read "PanelA.OnAwake".
    void OnAwake() override {
        UIBase::OnAwake();
        calls.push_back(Name + ".OnAwake");
    }
    void OnShow() override {
        UIBase::OnShow();
        calls.push_back(Name + ".OnShow");
    }
    void OnHide() override {
        UIBase::OnHide();
        calls.push_back(Name + ".OnHide");
    }
    void OnDestroy() override {
        UIBase::OnDestroy();
        calls.push_back(Name + ".OnDestroy");
    }
    // The state is part of the entry, so a test can tell showing from hiding and see that it
    // precedes OnShow or OnHide.
    void SetVisible(bool isVisble) override {
        UIBase::SetVisible(isVisble);
        calls.push_back(Name + (isVisble ? ".SetVisible(1)" : ".SetVisible(0)"));
    }
    // Lets the tests compare the inherited field with the template's "Panel" child.
    eng::Transform* PanelTrans() const { return mPanelTrans.Get(); }
};

// Empty classes are enough: the manager is addressed by type, and the class name has to equal a
// name in RegisterPanelTemplates.
class PanelA : public ProbePanel {};
class PanelB : public ProbePanel {};
class PanelC : public ProbePanel {};
class PanelD : public ProbePanel {};
// RegisterPanelTemplates leaves this name out, so a show has nothing to copy.
class NoTemplatePanel : public ProbePanel {};
// Gets its template in the middle of a test, after a first show has failed.
class LatePanel : public ProbePanel {};
// Its template is built with canvas set to false.
class NoCanvasPanel : public ProbePanel {};

// A panel bound like the game's: one button and one text, read in OnAwake.
class BoundPanel : public ProbePanel, public CodeBind::ICSCodeBind {
public:
    CodeBind::CSCodeBindMono* Mono() const override { return mono_.Get(); }
    eng::Transform* Transform() const override { return mono_ ? mono_->transform() : nullptr; }
    // Indices follow the order of m_BindComponents in the "BoundPanel" template: 0 is the button,
    // 1 the text. Changing one side means changing the other, and the count of 2 as well.
    void InitBind(CodeBind::CSCodeBindMono* mono) override {
        mono->CheckBindCount(2, "BoundPanel");
        mono_ = mono;
        closeButton_ = mono->BindComponentAs<eng::ui::Button>(0);
        titleText_ = mono->BindComponentAs<eng::ui::Text>(1);
    }
    void ClearBind() override {
        mono_ = nullptr;
        closeButton_ = nullptr;
        titleText_ = nullptr;
    }
    // Binding has to come before the listener is added, since closeButton_ is empty until InitBind
    // has filled it. The click handler captures nothing and reaches the panel through the manager
    // by type.
    void OnAwake() override {
        ProbePanel::OnAwake();
        CodeBind::CodeBindExtension::InitBind(*this, gameObject.Get());
        AddButtonClickListener(closeButton_.Get(), [] { UIManager::Instance().HidePanel<BoundPanel>(); });
    }
    eng::ui::Button* closeButton() const { return closeButton_.Get(); }
    eng::ui::Text* titleText() const { return titleText_.Get(); }

private:
    eng::Ref<CodeBind::CSCodeBindMono> mono_;
    eng::Ref<eng::ui::Button> closeButton_;
    eng::Ref<eng::ui::Text> titleText_;
};
class UnboundPanel : public BoundPanel {};  // its template has no binding component
// An ordinary probe; what sets it apart is the BadgeBesideOnWake component on its template.
class BadgePanel : public ProbePanel {};

// Puts a badge beside its object when it wakes, as a template's effect may do.
class BadgeBesideOnWake : public eng::Component {
public:
    // The new object becomes a sibling, not a child, so it competes with the panel for the last
    // place under the root. Without a parent there is nowhere to put it, and nothing is created.
    void Awake() override {
        if (eng::Transform* parent = transform()->parent()) eng::GameObject::Create("Badge")->transform()->SetParent(parent);
    }
};

// The root as panel templates have it: canvas, canvas group, a stretched layout rectangle,
// and the optional children "UIMask" and "Panel".
eng::ui::RectTransform* PanelRoot(eng::GameObject* root, bool canvas = true) {
    auto* rect = root->AddComponent<eng::ui::RectTransform>();
    // An unusual lower anchor, so the first test can tell that showing a panel stretches the upper
    // anchor to (1, 1) but leaves this one alone.
    rect->SetAnchorMin({0.25f, 0.5f});
    if (canvas) {
        auto* layer = root->AddComponent<eng::ui::Canvas>();
        layer->renderMode = eng::ui::RenderMode::ScreenSpaceCamera;
        layer->overrideSorting = true;  // a layer of its own inside the root's canvas, sorted by the manager
    }
    root->AddComponent<eng::ui::CanvasGroup>();
    eng::ui::RectTransform::Create("UIMask", rect)->gameObject()->AddComponent<eng::ui::CanvasGroup>();
    eng::ui::RectTransform::Create("Panel", rect);
    // Position and scale are set off their neutral values on purpose; otherwise the checks for
    // zero offsets and a scale of 1 would pass even if the manager reset nothing.
    root->transform()->SetLocalPosition({5, 6, 0});
    root->transform()->SetLocalScale({2, 2, 1});
    return rect;
}

// Runs before each test. Registrations outlive a test, so a name that must start out without a
// template, such as LatePanel, has to stay out of here.
void RegisterPanelTemplates() {
    for (const char* name : {"PanelA", "PanelB", "PanelC", "PanelD"})
        eng::Resources::RegisterTemplate(name, [](eng::GameObject* root) { PanelRoot(root); });
    eng::Resources::RegisterTemplate("BadgePanel", [](eng::GameObject* root) {
        PanelRoot(root);
        root->AddComponent<BadgeBesideOnWake>();
    });
    eng::Resources::RegisterTemplate("NoCanvasPanel", [](eng::GameObject* root) { PanelRoot(root, false); });
    eng::Resources::RegisterTemplate("UnboundPanel", [](eng::GameObject* root) { PanelRoot(root); });
    eng::Resources::RegisterTemplate("BoundPanel", [](eng::GameObject* root) {
        eng::ui::RectTransform* rect = PanelRoot(root);
        auto* mono = root->AddComponent<CodeBind::CSCodeBindMono>();
        auto* close = eng::ui::RectTransform::Create("Close", rect)->gameObject()->AddComponent<eng::ui::Button>();
        auto* title = eng::ui::RectTransform::Create("Title", rect)->gameObject()->AddComponent<eng::ui::Text>();
        // The list order is what BoundPanel::InitBind indexes: close at 0, title at 1.
        mono->m_BindComponents = {close, title};
    });
}

class UIManagerTest : public GameTest {
protected:
    // BuildUIRoot has to come before the lookup, because the result of Find is dereferenced at
    // once.
    void SetUp() override {
        calls.clear();
        RegisterPanelTemplates();
        UIContent::BuildUIRoot();
        root = eng::GameObject::Find("UIRoot")->transform();
    }
    static UIManager& M() { return UIManager::Instance(); }
    // Needs a panel whose canvas is still alive; a panel from an unloaded scene must not be
    // passed.
    static int SortOf(const std::shared_ptr<UIBase>& panel) { return panel->Canvas->sortingOrder; }
    // Swapping empties the shared list, so the next comparison sees just the hooks called since
    // this one.
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }

    // Members are destroyed in reverse order, so root and the log capture go before the engine
    // they were used with.
    eng::Engine engine;
    eng::LogCapture log;
    eng::Ref<eng::Transform> root;
};

using Calls = std::vector<std::string>;

TEST_F(UIManagerTest, FirstShowMakesTheObjectFromTheTemplateAndRegistersIt) {
    auto a = M().ShowPanel<PanelA>();
    ASSERT_NE(a, nullptr);
    // Showing the object comes between the wake and OnShow, so OnShow already runs on a visible
    // panel.
    EXPECT_EQ(TakeCalls(), (Calls{"PanelA.OnAwake", "PanelA.SetVisible(1)", "PanelA.OnShow"}));
    EXPECT_EQ(a->Name, "PanelA");
    ASSERT_TRUE(a->gameObject);
    EXPECT_EQ(a->gameObject->name(), "PanelA") << "no (Clone) suffix";
    EXPECT_EQ(a->transform->parent(), root.Get());
    EXPECT_TRUE(a->gameObject->activeInHierarchy());
    EXPECT_EQ(a->Canvas->worldCamera.Get(), eng::GameObject::Find("UICamera")->GetComponent<eng::Camera>());
    EXPECT_EQ(a->PanelTrans(), a->transform->Find("Panel"));
    // The template's scale is (2, 2, 1), so this proves a reset.
    EXPECT_EQ(a->transform->localScale(), (eng::Vec3{1, 1, 1}));

    // Stretched over the root from the template's lower anchor.
    auto* rect = dynamic_cast<eng::ui::RectTransform*>(a->transform.Get());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMax(), (eng::Vec2{1, 1}));
    EXPECT_EQ(rect->anchorMin(), (eng::Vec2{0.25f, 0.5f}));
    EXPECT_EQ(rect->offsetMin(), (eng::Vec2{0, 0}));
    EXPECT_EQ(rect->offsetMax(), (eng::Vec2{0, 0}));

    EXPECT_EQ(M().GetPanel<PanelA>(), a);
    EXPECT_EQ(M().ShowPanel<PanelA>(), a) << "the registered panel is shown again";
    EXPECT_TRUE(TakeCalls().empty()) << "showing a visible panel calls nothing";
    EXPECT_TRUE(log.lines().empty());
}

// Drawn over what the root already holds, and over what the copy's own wake put beside it.
TEST_F(UIManagerTest, AFirstShowPlacesThePanelLastUnderTheRoot) {
    eng::GameObject::Create("Backdrop")->transform()->SetParent(root.Get());
    auto a = M().ShowPanel<BadgePanel>();
    ASSERT_NE(a, nullptr);
    // Backdrop, Badge and the panel. The badge is added during the wake, so the panel must be
    // moved to the end after waking, not merely when it is parented.
    ASSERT_GE(root->childCount(), 3);
    EXPECT_EQ(root->GetChild(root->childCount() - 1), a->transform.Get());
    auto b = M().ShowPanel<PanelB>();
    EXPECT_EQ(root->GetChild(root->childCount() - 1), b->transform.Get());
}

TEST_F(UIManagerTest, SortingOrdersFollowTheVisibleListThroughShowHideAndReshow) {
    auto a = M().ShowPanel<PanelA>();
    auto b = M().ShowPanel<PanelB>();
    auto c = M().ShowPanel<PanelC>();
    // A panel's order is its place in the visible list times 20: places 0, 1 and 2 give 0, 20 and
    // 40. CanvasOrder is the value the next panel would get, 3 * 20 = 60.
    EXPECT_EQ((std::vector<int>{SortOf(a), SortOf(b), SortOf(c)}), (std::vector<int>{0, 20, 40}));
    EXPECT_EQ(M().CanvasOrder(), 60);

    M().ShowPanel<PanelA>();  // already visible: not moved to the front
    EXPECT_EQ((std::vector<int>{SortOf(a), SortOf(b), SortOf(c)}), (std::vector<int>{0, 20, 40}));
    EXPECT_EQ(root->GetChild(0), a->transform.Get());

    TakeCalls();
    // Type and name are two ways to the same panel; both repeats below must find it already hidden
    // and call no hook.
    M().HidePanel<PanelB>();
    EXPECT_EQ(TakeCalls(), (Calls{"PanelB.SetVisible(0)", "PanelB.OnHide"}));
    EXPECT_FALSE(b->gameObject->activeSelf());
    EXPECT_EQ((std::vector<int>{SortOf(a), SortOf(c)}), (std::vector<int>{0, 40})) << "hiding does not re-sort";
    M().HidePanel<PanelB>();
    M().HidePanel("PanelB");
    EXPECT_TRUE(TakeCalls().empty()) << "a hidden panel is not hidden again";

    auto d = M().ShowPanel<PanelD>();
    // The show closes the gap B left: C moves from 40 to 20 and D takes 40.
    EXPECT_EQ((std::vector<int>{SortOf(a), SortOf(c), SortOf(d)}), (std::vector<int>{0, 20, 40}));

    // A hidden panel comes back at the end of the list and of the root's children, without a new wake.
    TakeCalls();
    EXPECT_EQ(M().ShowPanel<PanelB>(), b);
    EXPECT_EQ(TakeCalls(), (Calls{"PanelB.SetVisible(1)", "PanelB.OnShow"}));
    EXPECT_EQ((std::vector<int>{SortOf(a), SortOf(c), SortOf(d), SortOf(b)}), (std::vector<int>{0, 20, 40, 60}));
    EXPECT_EQ(root->GetChild(root->childCount() - 1), b->transform.Get());
}

TEST_F(UIManagerTest, HiddenPanelsAreNotFoundButStillHiddenAndDestroyedByName) {
    // Hiding or destroying a class that was never shown is a silent no-op, unlike GetPanel, which
    // logs an error when it finds no visible panel.
    M().HidePanel<PanelA>();  // never shown
    M().DestroyPanel<PanelA>();
    EXPECT_TRUE(log.lines().empty());

    auto a = M().ShowPanel<PanelA>();
    M().HidePanel<PanelA>();
    log.Clear();
    EXPECT_EQ(M().GetPanel<PanelA>(), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "该窗口没有获取到：PanelA"));

    TakeCalls();
    // This reference turns empty once the object is gone, which shows that the scene object was
    // destroyed and not just dropped from the registry.
    eng::Ref<eng::GameObject> object = a->gameObject;
    M().DestroyPanel<PanelA>();
    // A was already hidden, yet destroying it goes through the hide hooks again before OnDestroy,
    // so panel code must tolerate a second OnHide.
    EXPECT_EQ(TakeCalls(), (Calls{"PanelA.SetVisible(0)", "PanelA.OnHide", "PanelA.OnDestroy"}));
    engine.Step();
    EXPECT_FALSE(object);

    auto again = M().ShowPanel<PanelA>();
    ASSERT_NE(again, nullptr);
    // The test still holds the old panel through a, so its address cannot be reused and the
    // comparison is meaningful.
    EXPECT_NE(again, a) << "a destroyed panel is made afresh";
    EXPECT_EQ(TakeCalls().front(), "PanelA.OnAwake");
}

TEST_F(UIManagerTest, TemplatesThatCannotMakeAPanelAreRefusedAndTriedAgainNextTime) {
    struct Case {
        std::function<std::shared_ptr<UIBase>()> show;
        const char* name;
        // Null where the general load error is the sole message checked.
        const char* why;
    };
    const Case cases[] = {
        {[] { return M().ShowPanel<NoTemplatePanel>(); }, "NoTemplatePanel", nullptr},
        {[] { return M().ShowPanel<NoCanvasPanel>(); }, "NoCanvasPanel", "has no Canvas"},
        {[] { return M().ShowPanel<UnboundPanel>(); }, "UnboundPanel", "has no CSCodeBindMono"},
    };
    for (const Case& c : cases) {
        log.Clear();
        const int children = root->childCount();
        EXPECT_EQ(c.show(), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, std::string("没有加载到对应的窗口 窗口名字：") + c.name)) << c.name;
        if (c.why) {
            EXPECT_TRUE(log.Contains(c.why)) << c.name;
        }
        // Counted without stepping the engine, so a refused copy has to leave the root
        // immediately.
        EXPECT_EQ(root->childCount(), children) << c.name << ": no object is left behind";
        // BoundPanel::OnAwake records its entry before it binds, so an empty list for UnboundPanel
        // means the missing component was noticed before the wake.
        EXPECT_TRUE(calls.empty()) << c.name;
        EXPECT_EQ(M().CanvasOrder(), 0) << c.name;
    }
    // Nothing was registered: once the template exists the next show makes the panel.
    // (Another class than above: template registrations outlive the test.)
    EXPECT_EQ(M().ShowPanel<LatePanel>(), nullptr);
    eng::Resources::RegisterTemplate("LatePanel", [](eng::GameObject* r) { PanelRoot(r); });
    // Would still be null if the failed show had left an entry behind for the class.
    EXPECT_NE(M().ShowPanel<LatePanel>(), nullptr);
}

TEST_F(UIManagerTest, ABoundPanelReadsTheCopysEntriesAndItsListenersGoWithIt) {
    auto panel = M().ShowPanel<BoundPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->closeButton(), nullptr);
    EXPECT_EQ(panel->closeButton()->gameObject()->transform()->parent(), panel->transform.Get()) << "the copy's, not the template's";
    EXPECT_EQ(panel->titleText()->transform()->parent(), panel->transform.Get());
    EXPECT_FALSE(log.Contains("binds"));

    // Runs the listener added in OnAwake, which hides the panel through the manager.
    panel->closeButton()->onClick.Invoke();
    EXPECT_EQ(M().VisibleWindows().size(), 0u);
    M().DestroyPanel<BoundPanel>();
    // Read before the next Step, while the button still exists, so a zero count comes from
    // removing the listener and not from losing the button.
    EXPECT_EQ(panel->closeButton()->onClick.listenerCount(), 0);
}

TEST_F(UIManagerTest, AfterASceneChangeTheRegistryIsForgottenAndDeadPanelsAreNotSorted) {
    eng::SceneManager::AddToBuild("First", [] { UIContent::BuildUIRoot(); });
    eng::SceneManager::AddToBuild("Second", [] { UIContent::BuildUIRoot(); });
    eng::SceneManager::LoadScene("First");
    // LoadScene just queues the change; it is carried out here, so the panels below are made in
    // "First".
    engine.LoadPendingScene();
    auto a = M().ShowPanel<PanelA>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform->parent()->gameObject()->sceneHandle(), eng::SceneManager::GetActiveScene().handle);
    auto b = M().ShowPanel<PanelB>();
    // One panel visible and one hidden, so the scene change is tested on both states.
    M().HidePanel<PanelB>();
    TakeCalls();

    eng::SceneManager::LoadScene("Second");
    engine.Step();
    EXPECT_FALSE(a->gameObject);
    EXPECT_TRUE(TakeCalls().empty()) << "the panels go with their scene: none is hidden or destroyed";
    // The shared pointer keeps the panel object alive after its scene object has gone, and no hook
    // ran to change its flag.
    EXPECT_TRUE(a->Visible);
    EXPECT_EQ(M().VisibleWindows().size(), 1u) << "the visible list stays as it was";
    M().HidePanel<PanelA>();
    M().DestroyPanel<PanelB>();
    M().DestroyAllPanel({});
    EXPECT_TRUE(TakeCalls().empty()) << "the old scene's panels are no longer registered";

    auto fresh = M().ShowPanel<PanelA>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, a);
    EXPECT_EQ(TakeCalls().front(), "PanelA.OnAwake");
    // The fixture's root belongs to an earlier scene, so the lookup is made again.
    EXPECT_EQ(fresh->transform->parent(), eng::GameObject::Find("UIRoot")->transform()) << "the new scene's root";
    // The old A is still in the visible list, but sorting passes over it: the new A gets 0 instead
    // of 20, and B then gets 20.
    EXPECT_EQ(SortOf(fresh), 0) << "the dead panel of the old scene holds no place";
    EXPECT_EQ(M().GetPanel<PanelA>(), fresh);
    EXPECT_EQ(M().ShowPanel<PanelB>()->Canvas->sortingOrder, 20);
}

TEST_F(UIManagerTest, InitializeLogsWhatItCannotFind) {
    // The camera has to be really gone before Initialize searches again, hence the step.
    eng::Destroy(eng::GameObject::Find("UICamera"));
    engine.Step();
    M().Initialize();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "UI初始化失败，请检查."));
    auto a = M().ShowPanel<PanelA>();  // the root that was found is used, without a camera
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform->parent(), root.Get());
    EXPECT_FALSE(a->Canvas->worldCamera);
}

TEST_F(UIManagerTest, DestroyAllPanelKeepsTheFilteredOnesAndGoesLastCreatedFirst) {
    M().ShowPanel<PanelA>();
    M().ShowPanel<PanelB>();
    M().HidePanel<PanelB>();
    M().ShowPanel<PanelC>();
    TakeCalls();
    // Created as A, B, C; going backwards and skipping B leaves C, then A. B is kept although it
    // is hidden.
    M().DestroyAllPanel({"PanelB"});
    EXPECT_EQ(TakeCalls(), (Calls{"PanelC.SetVisible(0)", "PanelC.OnHide", "PanelC.OnDestroy", "PanelA.SetVisible(0)",
                                  "PanelA.OnHide", "PanelA.OnDestroy"}));
    EXPECT_TRUE(M().ShowPanel<PanelB>());
    EXPECT_EQ(TakeCalls(), (Calls{"PanelB.SetVisible(1)", "PanelB.OnShow"})) << "B was kept";

    // Then the assets nothing holds any more are let go.
    std::weak_ptr<HandBookBox> chests = eng::Resources::Load<HandBookBox>("HandBookBoxData");
    ASSERT_FALSE(chests.expired());
    M().DestroyAllPanel();
    EXPECT_TRUE(chests.expired());
}

TEST_F(UIManagerTest, TheQueueShowsPanelsOneAfterAnotherAsEachCloses) {
    std::vector<std::string> popped;
    auto record = [&popped](UIBase* shown) { popped.push_back(shown->Name); };
    // Nothing is being worked off yet, so A is shown inside this call; the next two wait for A to
    // close.
    M().PushAndPopStackWindow<PanelA>(record);
    M().PushAndPopStackWindow<NoTemplatePanel>(record);  // cannot be made: skipped
    M().PushAndPopStackWindow<PanelB>(record);
    EXPECT_EQ(popped, (std::vector<std::string>{"PanelA"}));
    auto a = M().GetPanel<PanelA>();
    ASSERT_NE(a, nullptr);
    // Marks a panel that came from the queue; hiding it clears the mark and moves the queue on.
    EXPECT_TRUE(a->PopStack);
    EXPECT_FALSE(a->PopStackListener) << "the callback is used once";

    M().HidePanel<PanelA>();
    EXPECT_FALSE(a->PopStack);
    // One hide did it all: the class without a template was passed over without a callback, and B
    // was shown.
    EXPECT_EQ(popped, (std::vector<std::string>{"PanelA", "PanelB"}));
    EXPECT_TRUE(M().IsWorkingOffQueue());

    M().HidePanel<PanelB>();
    EXPECT_FALSE(M().IsWorkingOffQueue()) << "the last close finds the queue empty";
    // Starting on an empty queue must not leave the manager marked as busy, or later pushes would
    // wait for a close that never comes.
    M().StartPopFirstStackWindow();
    EXPECT_FALSE(M().IsWorkingOffQueue());
    EXPECT_EQ(popped.size(), 2u);

    // A queued class that is already registered shows the registered panel.
    M().PushAndPopStackWindow<PanelA>(record);
    EXPECT_EQ(M().GetPanel<PanelA>(), a);
    EXPECT_EQ(popped.back(), "PanelA");
}

TEST_F(UIManagerTest, ListenerBookkeepingRemovesOnlyWhatCodeAdded) {
    auto a = M().ShowPanel<PanelA>();
    eng::GameObject* body = a->transform->Find("Panel")->gameObject();
    auto* button = eng::ui::RectTransform::Create("B", body->transform())->gameObject()->AddComponent<eng::ui::Button>();
    auto* toggle = eng::ui::RectTransform::Create("T", body->transform())->gameObject()->AddComponent<eng::ui::Toggle>();
    auto* input = eng::ui::RectTransform::Create("I", body->transform())->gameObject()->AddComponent<eng::ui::InputField>();
    int persistent = 0;
    // Stands for a listener that belongs to the template, which the panel's cleanup must leave in
    // place.
    button->onClick.AddPersistentListener<eng::ui::Button>(button, [&persistent](eng::ui::Button&) { ++persistent; });

    int clicks = 0;
    a->AddButtonClickListener(button, [&clicks] { clicks += 1; });
    a->AddButtonClickListener(button, [&clicks] { clicks += 10; });
    // A null button is skipped, so the 100 is never added: 1 + 10 = 11.
    a->AddButtonClickListener(nullptr, [&clicks] { clicks += 100; });
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 11) << "the same button twice: both actions";

    std::vector<std::pair<bool, eng::ui::Toggle*>> toggled;
    a->AddToggleClickListener(toggle, [&toggled](bool on, eng::ui::Toggle* t) { toggled.emplace_back(on, t); });
    // A null action adds nothing and does not displace the listener before it.
    a->AddToggleClickListener(toggle, nullptr);
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    EXPECT_EQ(toggled, (std::vector<std::pair<bool, eng::ui::Toggle*>>{{true, toggle}, {false, toggle}}))
        << "turning on and turning off both reach the action";

    std::vector<std::string> edits;
    // Unlike buttons, an input field holds one set of listeners per panel, so the next call drops
    // this one and "old abc" is not recorded.
    a->AddInputFieldListener(input, [&edits](const std::string& s) { edits.push_back("old " + s); }, nullptr);
    a->AddInputFieldListener(input, [&edits](const std::string& s) { edits.push_back("change " + s); },
                             [&edits](const std::string& s) { edits.push_back("end " + s); });
    input->SetText("abc");
    input->onEndEdit.Invoke("abc");
    EXPECT_EQ(edits, (std::vector<std::string>{"change abc", "end abc"})) << "the second call replaced the first";

    // No step follows, so the widgets can still be inspected and clicked after the panel is
    // destroyed.
    M().DestroyPanel<PanelA>();
    EXPECT_EQ(button->onClick.listenerCount(), 0);
    EXPECT_EQ(button->onClick.persistentListenerCount(), 1) << "the template's listener stays";
    EXPECT_EQ(toggle->onValueChanged.listenerCount(), 0);
    EXPECT_EQ(input->onValueChanged.listenerCount(), 0);
    EXPECT_EQ(input->onEndEdit.listenerCount(), 0);
    button->onClick.Invoke();
    // The first click and this one both reach the template's listener, while clicks stays at 11.
    EXPECT_EQ(persistent, 2);
    EXPECT_EQ(clicks, 11);
}

}  // namespace
