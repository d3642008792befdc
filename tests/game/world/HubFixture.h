#pragma once
// A hub as the game builds it (state objects, the boat tagged "PlayerBoat" with its launcher,
// the player, the three stations, and on request the camera rig and the title), plus a
// record of what the player is told.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Keyboard.h"
#include "game/content/HookTemplates.h"
#include "game/content/PlayerRig.h"
#include "game/content/StateObjects.h"
#include "game/core/Events.h"
#include "game/core/FishItem.h"
#include "game/core/PlayerInventory.h"
#include "game/core/StateTestFixture.h"
#include "game/fishing/HookLauncher.h"
#include "game/scaling/CustomerManager.h"
#include "game/ui/hud/UIInGameButton.h"
#include "game/world/MainMenu.h"
#include "game/world/PlayerMovement.h"

// What a test hub holds besides the boat, the player and the stations.
struct HubParts {
    bool rig = false;
    bool title = false;
    bool titleBeforeBoat = false;  // the title wakes (and starts) before the launcher
};

class HubTest : public StateTest {
protected:
    using State = HookLauncher::HookLauncherState;

    using Parts = HubParts;

    void SetUp() override {
        StateTest::SetUp();
        Listen<EnterFishingEvent>("EnterFishing");
        Listen<EnterScalingEvent>("EnterScaling");
        Listen<EnterFeedingEvent>("EnterFeeding");
        Listen<ExitFishingEvent>("ExitFishing");
        Listen<ExitScalingEvent>("ExitScaling");
        Listen<ExitFeedingEvent>("ExitFeeding");
        Arch()->RegisterEvent<ShowNotificationEvent>(
            [this](const ShowNotificationEvent& e) { notices.push_back(e.content); });
    }
    // Registers "Hub World" (and an empty "Scaling") and loads the hub at once.
    void LoadHub(Parts parts = {}) {
        parts_ = parts;
        if (!registered_) {
            eng::SceneManager::AddToBuild("Hub World", [this] { BuildHub(); });
            eng::SceneManager::AddToBuild("Scaling", [] {});
            registered_ = true;
        }
        eng::SceneManager::LoadScene("Hub World");
        engine.LoadPendingScene();
    }

    void BuildHub() {
        StateObjects::BuildStateObjects();
        if (parts_.title && parts_.titleBeforeBoat) title = PlayerRig::BuildTitle(nullptr);
        eng::GameObject* hudObject = eng::GameObject::Create("HUD");
        hud = hudObject->AddComponent<UIInGameButton>();  // hides itself when it wakes
        eng::GameObject* boatObject = eng::GameObject::Create("Boat");
        boatObject->SetTag("PlayerBoat");
        boat = boatObject->transform();
        player = PlayerRig::BuildPlayer(boat.Get());
        launcher = BuildHookLauncher(boat.Get(), player->transform(), hud.Get())->GetComponent<HookLauncher>();
        PlayerRig::BuildStationTriggers(boat.Get());
        eng::GameObject::Create("Customers")->AddComponent<CustomerManager>();
        if (parts_.rig) PlayerRig::BuildCameraRig();
        if (parts_.title && !parts_.titleBeforeBoat) title = PlayerRig::BuildTitle(hud.Get());
        if (title) title->uiInGameButton = hud;
    }

    // The launcher lets the player walk and interact, as after the title's start.
    void StartPlaying() {
        launcher->setLauncherState(State::Idle);
        engine.Step();
    }

    void PlacePlayer(float x) {
        eng::Vec3 p = player->transform()->position();
        player->transform()->SetPosition({x, p.y, p.z});
    }

    void Hold(const char* key, bool down) { eng::Keyboard::current()->SetKey(key, down); }
    void Tap(const char* key) {
        Hold(key, true);
        engine.Step();
        Hold(key, false);
        engine.Step();
    }

    static std::shared_ptr<FishItem> Fish(bool scaled) {
        auto fish = std::make_shared<FishItem>();
        fish->id = 1;
        fish->scaled = scaled;
        fish->fishName = "鲤鱼";
        return fish;
    }
    void FillUnscaled() {
        while (!PlayerInventory::Instance->isUnscaledFishFull()) PlayerInventory::Instance->AddUnScaledFish(Fish(false));
    }

    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event;
        return n;
    }
    int CountPlayed(const std::string& clip) const {
        int n = 0;
        for (const auto& p : Played()) n += p == clip;
        return n;
    }
    std::string ActiveScene() const { return eng::SceneManager::GetActiveScene().name(); }

    std::vector<std::string> events;   // station events, in order
    std::vector<std::string> notices;  // ShowNotificationEvent contents
    eng::Ref<eng::Transform> boat;
    eng::Ref<PlayerMovement> player;
    eng::Ref<HookLauncher> launcher;
    eng::Ref<UIInGameButton> hud;
    eng::Ref<MainMenu> title;

private:
    template <class E>
    void Listen(const char* what) {
        Arch()->RegisterEvent<E>([this, what](const E&) { events.push_back(what); });
    }
    Parts parts_;
    bool registered_ = false;
};
