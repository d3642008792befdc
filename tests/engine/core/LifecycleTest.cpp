// The order in which the engine calls components: the whole game leans on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneManager.h"

using namespace eng;

namespace {
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    std::string tag;
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

Recorder* AddRecorder(GameObject* go, std::string tag) { return go->AddComponent<Recorder>(std::move(tag)); }

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    Engine engine;
};
}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableAtAddStartBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    AddRecorder(go, "a");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    engine.Step();
    engine.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenFirstShownAndEnablesOnEachShow) {
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", parent->transform());
    AddRecorder(child, "c");
    engine.Step();
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndStartNeverRunsForAnObjectDestroyedFirst) {
    GameObject* go = GameObject::Create("a");
    AddRecorder(go, "a");
    Ref<GameObject> ref = go;
    Destroy(go);
    EXPECT_TRUE(ref) << "destroy waits for the end of the frame";
    engine.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ChildrenStayEnumerableUntilTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("p");
    GameObject::Create("c1", parent->transform());
    GameObject::Create("c2", parent->transform());
    for (Transform* c : parent->transform()->children()) Destroy(c->gameObject());
    EXPECT_EQ(parent->transform()->childCount(), 2);
    engine.Step();
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndRunsDestroyListeners) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    AddRecorder(child, "c");
    int listened = 0;
    child->AddDestroyListener([&] { ++listened; });
    Ref<GameObject> childRef = child;
    Destroy(parent);
    engine.Step();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(g_calls.back(), "c.OnDestroy");
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotEnableOrStart) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    Recorder* r = AddRecorder(go, "a");
    r->SetEnabled(false);
    go->SetActive(true);
    engine.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake"}));
    r->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref = go;
    Destroy(go, 0.2f);
    for (int i = 0; i < 11; ++i) engine.Step();  // 0.183 s
    EXPECT_TRUE(ref);
    engine.Step();
    engine.Step();
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, FixedUpdateRunsEveryTwentyMilliseconds) {
    struct Fixed : Component {
        int count = 0;
        void FixedUpdate() override { ++count; }
    };
    auto* f = GameObject::Create("f")->AddComponent<Fixed>();
    for (int i = 0; i < 60; ++i) engine.Step();  // one second
    EXPECT_EQ(f->count, 50);
}

TEST_F(LifecycleTest, SceneLoadHappensAtEndOfFrameAndKeepsKeptObjects) {
    SceneManager::AddToBuild("One", [] { AddRecorder(GameObject::Create("one"), "one"); });
    SceneManager::AddToBuild("Two", [] { AddRecorder(GameObject::Create("two"), "two"); });
    std::vector<std::string> loaded;
    SceneManager::OnSceneLoaded([&](Scene s) { loaded.push_back(s.name()); });
    SceneManager::LoadScene("One");
    engine.Step();
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "One");
    GameObject* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    Ref<GameObject> oneRef = GameObject::Find("one");
    ASSERT_TRUE(oneRef);
    g_calls.clear();
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "One") << "load waits for the end of the frame";
    engine.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Two");
    EXPECT_FALSE(oneRef);
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"one.Start", "one.Update", "one.OnDisable", "one.OnDestroy", "two.Awake",
                                                 "two.OnEnable"}));
    EXPECT_EQ(loaded, (std::vector<std::string>{"One", "Two"}));
}

TEST_F(LifecycleTest, SceneObjectsWakeAfterTheWholeSceneIsBuilt) {
    // A builder wires references after AddComponent; Awake must see them.
    struct Needs : Component {
        Ref<GameObject> other;
        bool sawOther = false;
        void Awake() override { sawOther = static_cast<bool>(other); }
    };
    Needs* needs = nullptr;
    SceneManager::AddToBuild("S", [&] {
        needs = GameObject::Create("n")->AddComponent<Needs>();
        needs->other = GameObject::Create("o");
    });
    SceneManager::LoadScene("S");
    engine.LoadPendingScene();
    ASSERT_NE(needs, nullptr);
    EXPECT_TRUE(needs->sawOther);
}

TEST_F(LifecycleTest, UnknownSceneIsLoggedAndIgnored) {
    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    engine.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
}
