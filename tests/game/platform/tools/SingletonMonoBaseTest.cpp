// Scene singletons: found or made on first access, kept across loads, later copies removed.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/platform/tools/SingletonMonoBase.h"
#include "support/GameTest.h"

class KitSingletonProbe : public AD::Runtime::Tools::Tools::SingletonMonoBase<KitSingletonProbe> {
public:
    bool WantsUpdates() const override { return false; }
};

namespace KitProbes {
class Nested : public AD::Runtime::Tools::Tools::SingletonMonoBase<Nested> {
public:
    bool WantsUpdates() const override { return false; }
};

// Asks for the instance from its own wake, as a manager that looks itself up might.
class AsksWhileWaking : public AD::Runtime::Tools::Tools::SingletonMonoBase<AsksWhileWaking> {
public:
    void Awake() override {
        SingletonMonoBase::Awake();
        seen = Instance();
    }
    bool WantsUpdates() const override { return false; }
    AsksWhileWaking* seen = nullptr;
};
}  // namespace KitProbes

namespace {

class SingletonMonoBaseTest : public GameTest {
protected:
    void SetUp() override {
        eng::SceneManager::AddToBuild("Plain", [] { eng::GameObject::Create("Ground"); });
        eng::SceneManager::AddToBuild("Hub", [] { eng::GameObject::Create("MapProbe")->AddComponent<KitSingletonProbe>(); });
    }
    // The load at the end of one frame, then the frame at whose end a copy's object goes.
    void Load(const char* scene) {
        eng::SceneManager::LoadScene(scene);
        engine.Step();
        engine.Step();
    }

    eng::Engine engine;
};

TEST_F(SingletonMonoBaseTest, FirstAccessWithoutOneMakesAKeptObjectNamedAfterTheClass) {
    Load("Plain");
    KitSingletonProbe* made = KitSingletonProbe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "KitSingletonProbe");
    EXPECT_EQ(KitSingletonProbe::Instance(), made);
    EXPECT_EQ(KitProbes::Nested::Instance()->gameObject()->name(), "KitProbes.Nested");

    eng::Ref<KitSingletonProbe> ref = made;
    Load("Plain");
    EXPECT_TRUE(ref) << "kept across the load";
    EXPECT_EQ(KitSingletonProbe::Instance(), made);
    EXPECT_EQ(eng::FindObjectsOfType<KitSingletonProbe>().size(), 1u);
}

TEST_F(SingletonMonoBaseTest, ACopyInALaterSceneRemovesItsWholeObjectAndTheFirstStays) {
    Load("Hub");
    eng::Ref<KitSingletonProbe> first = KitSingletonProbe::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name(), "MapProbe") << "the scene's own was found";

    Load("Hub");
    ASSERT_TRUE(first);
    EXPECT_EQ(KitSingletonProbe::Instance(), first.Get());
    EXPECT_EQ(eng::FindObjectsOfType<KitSingletonProbe>().size(), 1u);
    EXPECT_EQ(eng::GameObject::Find("MapProbe"), first->gameObject()) << "the copy's object went with it";

    // One made on access wins over the scene's copy the same way.
    Load("Plain");
    eng::DestroyImmediate(first->gameObject());
    eng::Ref<KitSingletonProbe> made = KitSingletonProbe::Instance();
    Load("Hub");
    EXPECT_TRUE(made);
    EXPECT_EQ(eng::GameObject::Find("MapProbe"), nullptr);
}

TEST_F(SingletonMonoBaseTest, OneFoundBeforeItWakesStaysWhenItWakes) {
    static KitSingletonProbe* foundInBuild = nullptr;
    eng::SceneManager::AddToBuild("Early", [] {
        eng::GameObject::Create("Early")->AddComponent<KitSingletonProbe>();
        // The scene's objects wake after the whole scene is built.
        foundInBuild = KitSingletonProbe::Instance();
    });
    Load("Early");
    ASSERT_NE(foundInBuild, nullptr);
    eng::Ref<KitSingletonProbe> found = foundInBuild;
    EXPECT_EQ(found->gameObject()->name(), "Early");
    Load("Plain");
    EXPECT_TRUE(found) << "not removed when it woke, and kept";
    EXPECT_EQ(KitSingletonProbe::Instance(), found.Get());
}

TEST_F(SingletonMonoBaseTest, AnInstanceThatAsksForItselfWhileWakingFindsItself) {
    KitProbes::AsksWhileWaking* made = KitProbes::AsksWhileWaking::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->seen, made);
}

}  // namespace
