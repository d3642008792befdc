// Scene singletons: the first instance wins and later copies go, and nothing of a run
// survives the session's reset.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/AudioManager.h"
#include "game/core/GameArchitecture.h"
#include "game/core/PlayerInventory.h"
#include "game/core/PlayerStats.h"
#include "game/core/SessionReset.h"
#include "game/fishing/HookLauncher.h"
#include "game/platform/GameEntry.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/ads/EyeManager.h"
#include "game/platform/ads/TreasureBox.h"
#include "game/platform/commands/AutoAdSettings.h"
#include "game/platform/widgets/NUFix.h"
#include "game/platform/widgets/Notification.h"
#include "game/progression/ShopManager.h"
#include "game/scaling/CustomerManager.h"
#include "game/scaling/ScalingSceneManager.h"
#include "game/world/CameraManager.h"
#include "game/core/InputManager.h"
#include "game/world/MainMenu.h"
#include "game/world/MapManager.h"
#include "game/core/MutiTouchController.h"
#include "support/GameTest.h"

namespace {

// Hides the component type behind two functions, one that adds it to an object and one that reads
// the current instance, so singletons of unrelated types can run through the same loop. The flags
// state where their behaviour differs.
struct SingletonCase {
    std::string name;
    std::function<eng::Component*(eng::GameObject*)> add;
    std::function<eng::Component*()> instance;
    bool keptAcrossLoads;
    bool copyHidden;  // a losing copy is switched off in its own wake-up
    bool copyAlone;   // a losing copy destroys only itself, its object stays
};

// T is deduced from the slot, so a row need not name its type twice. The slot is captured by
// reference and read at each call, which lets one case see the instance before and after a reset.
template <class T>
SingletonCase Case(std::string name, SceneSingleton<T>& slot, bool kept, bool hidden, bool alone = false) {
    return {std::move(name), [](eng::GameObject* go) -> eng::Component* { return go->AddComponent<T>(); },
            [&slot]() -> eng::Component* { return slot.Get(); }, kept, hidden, alone};
}

// For a singleton whose slot is private: read through its accessor.
template <class T>
SingletonCase Case(std::string name, T* (*instance)(), bool kept, bool hidden, bool alone = false) {
    return {std::move(name), [](eng::GameObject* go) -> eng::Component* { return go->AddComponent<T>(); },
            [instance]() -> eng::Component* { return instance(); }, kept, hidden, alone};
}

// Both tests walk this list, so a new singleton gets the copy check and the reset check from one
// added row.
std::vector<SingletonCase> AllSingletons() {
    return {
        Case("AudioManager", AudioManager::intance, true, false),
        Case("PlayerStats", PlayerStats::Instance, true, false),
        Case("PlayerInventory", PlayerInventory::Instance, true, false),
        Case("ShopManager", ShopManager::Instance, true, false),
        Case("CustomerManager", CustomerManager::Instance, true, false),
        Case("ScalingSceneManager", ScalingSceneManager::Instance, false, false),
        Case("CameraManager", CameraManager::Instance, true, true),
        Case("MainMenu", MainMenu::Instance, false, true),
        Case("AutoAdSettings", &AutoAdSettings::Instance, true, false, true),
    };
}

// The engine is a member, so each test starts with a new one, and the log is captured for as long
// as the test runs.
class SessionResetTest : public GameTest {
protected:
    eng::Engine engine;
    eng::LogCapture log;
};

// Adds the same component to two objects and checks twice: straight after the second is added, and
// again after a step, when the loser must be gone.
TEST_F(SessionResetTest, FirstInstanceWinsAndLaterCopiesGo) {
    for (const SingletonCase& c : AllSingletons()) {
        SCOPED_TRACE(c.name);
        eng::GameObject* first = eng::GameObject::Create(c.name);
        eng::Component* winner = c.add(first);
        eng::GameObject* second = eng::GameObject::Create(c.name + " copy");
        // The component and its object are tracked by separate Refs, because a losing copy may
        // take its object along or leave it standing.
        eng::Ref<eng::Component> copy = c.add(second);
        eng::Ref<eng::GameObject> copyObject = second;

        EXPECT_EQ(c.instance(), winner);
        // Hiding happens at once, ahead of the step: for CameraManager and MainMenu the second
        // object is already switched off here.
        EXPECT_EQ(second->activeSelf(), !c.copyHidden);
        // A winner marked as kept has moved to the engine's kept scene; the others,
        // ScalingSceneManager and MainMenu, must not be there.
        EXPECT_EQ(first->sceneHandle() == eng::Engine::kKeptScene, c.keptAcrossLoads);
        // Destruction takes effect during the step, not inside AddComponent, so the checks for a
        // vanished copy can only come after it.
        engine.Step();
        EXPECT_FALSE(copy) << "the losing copy is destroyed";
        // AutoAdSettings is the one row where the object must outlive its component; in the other
        // rows both Refs must be empty by now.
        EXPECT_EQ(static_cast<bool>(copyObject), c.copyAlone) << "its object goes with it unless the copy goes alone";
        EXPECT_EQ(c.instance(), winner);
    }
}

// Fills singletons, static flags, callbacks, lists and the architecture first, resets once, then
// checks them empty. State added to a session later needs a line in both halves, or its loss goes
// unnoticed.
TEST_F(SessionResetTest, NothingOfARunSurvivesTheReset) {
    for (const SingletonCase& c : AllSingletons()) c.add(eng::GameObject::Create(c.name));
    MapManager::Instance();
    eng::GameObject* toast = eng::GameObject::Create("toast");
    AdEvent::Notification::instance = toast->AddComponent<AdEvent::Notification>();
    eng::GameObject* kit = eng::GameObject::Create("kit");
    kit->AddComponent<APK::EyeManager>();
    kit->AddComponent<TreasureBox>();
    eng::GameObject* root = eng::GameObject::Create(Quillmere::GameEntry::kRootName);
    root->AddComponent<Quillmere::AdComponent>();
    root->AddComponent<Quillmere::GameEntry>();
    HookLauncher::isFiring = true;
    // The callback does nothing; it is set only so that the function is not empty before the
    // reset.
    HookLauncher::changeCameraTarget = [](eng::Transform*, eng::BlendStyle, float) {};
    InputManager::InputControls();
    // This list and the one after it are static and now refer to an object of this run, so entries
    // left in them would outlast the object they point to.
    OnScreenInput::MutiTouchController::pressedBtnStack.push_back(toast->transform());
    NUFix::Components.push_back(toast->transform());
    // Gives the optional a default value; what matters is that it holds something, since
    // has_value() is checked afterwards.
    NUFix::cameraInputType.emplace();
    GameArchitecture::Interface();
    // Makes sure there is something to lose: more slots are held than the list has rows. Without
    // this and the checks after it, the empty results below would prove nothing.
    ASSERT_GT(SessionReset::CountHeld(), AllSingletons().size());
    ASSERT_NE(APK::EyeManager::Instance(), nullptr);
    ASSERT_NE(TreasureBox::Instance(), nullptr);
    ASSERT_NE(Quillmere::GameEntry::Root(), nullptr);
    ASSERT_NE(Quillmere::GameEntry::Ad(), nullptr);

    GameSession::Reset();

    for (const SingletonCase& c : AllSingletons()) EXPECT_EQ(c.instance(), nullptr) << c.name;
    // The total catches a registered slot that has no check of its own here, while the named
    // checks around it say which one failed.
    EXPECT_EQ(SessionReset::CountHeld(), 0u) << "a registered slot still holds an object";
    EXPECT_FALSE(AdEvent::Notification::instance);
    EXPECT_EQ(APK::EyeManager::Instance(), nullptr);
    EXPECT_EQ(TreasureBox::Instance(), nullptr);
    EXPECT_EQ(Quillmere::GameEntry::Root(), nullptr);
    EXPECT_EQ(Quillmere::GameEntry::Ad(), nullptr);
    // The list of running components is separate from the root and ad accessors, so it is checked
    // for leftovers by itself.
    EXPECT_TRUE(Quillmere::RootComponents::running.empty());
    EXPECT_FALSE(HookLauncher::isFiring);
    EXPECT_FALSE(HookLauncher::changeCameraTarget);
    EXPECT_EQ(InputManager::inputControls, nullptr);
    EXPECT_TRUE(OnScreenInput::MutiTouchController::pressedBtnStack.empty());
    EXPECT_TRUE(NUFix::Components.empty());
    EXPECT_FALSE(NUFix::cameraInputType.has_value());
    // Interface() was called before the reset so that there was an architecture to drop; Exists
    // asks about it without going through Interface again.
    EXPECT_FALSE(GameArchitecture::Exists());
}

}  // namespace
