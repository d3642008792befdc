#pragma once
// A fresh world for the fishing tests: the state fixture plus the game-state singletons
// (sound player, player stats with the first hook and rod equipped, fish stores, shop), the
// hook templates, a spy on the camera and a few ways to press keys and let time pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/CameraBlend.h"
#include "engine/core/GameObject.h"
#include "engine/input/Keyboard.h"
#include "game/content/HookTemplates.h"
#include "game/content/StateObjects.h"
#include "game/core/PlayerInventory.h"
#include "game/core/PlayerStats.h"
#include "game/core/StateTestFixture.h"
#include "game/fishing/HookLauncher.h"
#include "game/progression/ShopPanelModel.h"

class HookTest : public StateTest {
protected:
    struct CameraCall {
        std::string target;  // object name, "null" for none
        eng::BlendStyle style;
        float seconds;
    };

    void SetUp() override {
        StateTest::SetUp();
        StateObjects::BuildStateObjects();
        RegisterHookTemplates();
        HookLauncher::changeCameraTarget = [this](eng::Transform* target, eng::BlendStyle style, float seconds) {
            camera.push_back({target ? target->gameObject()->name() : "null", style, seconds});
        };
        engine.Step();  // the stats equip their hook and rod at their first frame
        ASSERT_TRUE(PlayerStats::Instance && PlayerStats::Instance->currentHook && PlayerStats::Instance->currentRod)
            << "no hook or rod to fish with: the shipped upgrade data is missing";
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step();
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    static void Key(const char* key, bool down) { eng::Keyboard::current()->SetKey(key, down); }
    // One frame with the key going down and up again.
    void Tap(const char* key) {
        Key(key, true);
        engine.Step();
        Key(key, false);
    }

    // Upgrade counters as the shop leaves them; the stats follow at once.
    void SetRodCounter(int counter) {
        Model<ShopPanelModel>()->currentRodUpgradeIndex.SetValue(counter);
        PlayerStats::Instance->RefreshEquipRod();
    }
    void SetHookCounter(int counter) {
        Model<ShopPanelModel>()->currentHookUpgradeIndex.SetValue(counter);
        PlayerStats::Instance->RefreshEquipHook();
    }

    void FillUnscaledStore() {
        while (!PlayerInventory::Instance->isUnscaledFishFull())
            PlayerInventory::Instance->unscaledFish.push_back(std::make_shared<FishItem>());
    }

    int Count(const char* clip) const {
        int n = 0;
        for (const auto& name : Played()) n += name == clip;
        return n;
    }

    std::vector<CameraCall> camera;
};
