// The HUD as the hub builds it, with nothing registered beforehand.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "game/content/HudContent.h"
#include "game/content/StateObjects.h"
#include "game/content/UIContent.h"
#include "game/core/StateTestFixture.h"
#include "game/progression/UIShopPanel.h"
#include "game/ui/CSCodeBindMono.h"
#include "game/ui/hud/UIInGameButton.h"
#include "game/ui/UIManager.h"
#include "game/core/InputControls.h"
#include "game/core/InputManager.h"
#include "game/world/OnScreenCustomButton.h"

namespace {

using Ostrelle::UI::UIManager;

class HudContentTest : public StateTest {};

// The shop button of a freshly built HUD opens the shop: the panel's template comes with it.
TEST_F(HudContentTest, TheShopButtonOpensTheShopPanel) {
    StateObjects::BuildStateObjects();
    UIContent::BuildUIRoot();
    UIInGameButton* hud = HudContent::BuildHud();
    engine.Step();
    hud->EnableMenu();
    engine.Step();

    hud->shopButton->onClick.Invoke();
    eng::GameObject* panel = eng::GameObject::Find(UIManager::PanelName<UIShopPanel>());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->GetComponent<CodeBind::CSCodeBindMono>());
    EXPECT_FALSE(log.Contains("没有加载到对应的窗口"));
    EXPECT_FALSE(hud->gameObject()->activeSelf()) << "the HUD hides under the shop";
}

// Every one of the six button actions has a button on the HUD that presses one of its keys.
TEST_F(HudContentTest, EveryButtonActionHasAButtonThatPressesItsKey) {
    StateObjects::BuildStateObjects();
    UIContent::BuildUIRoot();
    UIInGameButton* hud = HudContent::BuildHud();
    std::map<std::string, OnScreenInput::OnScreenCustomButton*> byName;  // shown or not
    for (auto* control : hud->GetComponentsInChildren<OnScreenInput::OnScreenCustomButton>(true))
        byName[control->gameObject()->name()] = control;
    const std::pair<const char*, const char*> buttons[] = {
        {HudContent::kMoveLeftButton, "MoveLeft"},      {HudContent::kMoveRightButton, "MoveRight"},
        {HudContent::kInteractButton, "Interact"},      {"SpeedUp", "SpeedUp"},
        {"SpeedDown", "SpeedDown"},                     {HudContent::kStopFishingButton, "StopFishing"},
    };
    for (const auto& [name, action] : buttons) {
        SCOPED_TRACE(action);
        auto* button = byName[name];
        ASSERT_TRUE(button) << name;
        bool bound = false;
        for (const eng::InputBinding& binding : InputManager::InputControls().bindings())
            bound |= binding.action == action && binding.path == button->m_ControlPath;
        EXPECT_TRUE(bound) << name << " writes " << button->m_ControlPath;
    }
}

}  // namespace
