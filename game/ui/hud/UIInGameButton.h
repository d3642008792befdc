#pragma once
// The in-game HUD of the hub: money and the fill of the two fish stores, the buttons that
// open the skin, shop, handbook and travel panels, the interact button with the picture of
// the station the player stands at, and the switch between the normal layout and the
// fishing layout while the hook is out. Hidden from waking until the title starts the game;
// its event listeners work while it is hidden.
#include "engine/arch/Architecture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/HudControls.h"

class PlayerInventory;
class PlayerStats;
class ShopMenu;

class UIInGameButton : public HudControls {
public:
    // Scene data.
    eng::Ref<eng::GameObject> m_Down_CenterGameObject;
    eng::Ref<eng::GameObject> m_Top_CenterGameObject;
    eng::Ref<eng::ui::Button> m_HandBookButton;
    eng::Ref<eng::ui::Button> m_MapBtnButton;
    eng::Ref<eng::GameObject> m_InteractBtnGameObject;
    eng::Ref<eng::ui::Image> m_InteractBtnImage;
    eng::Ref<eng::GameObject> m_SpeedInputGameObject;
    eng::Ref<eng::GameObject> m_UISpoolGameObject;
    eng::Ref<eng::GameObject> m_UIFishSelectorGameObject;
    eng::Ref<eng::ui::Button> shopButton;
    eng::Ref<eng::ui::Button> exitButton;
    eng::Ref<eng::ui::Button> skinPanelButton;
    eng::Ref<eng::ui::Text> moneyText;
    eng::Ref<eng::ui::Text> fishText;
    eng::Ref<eng::ui::Text> scaledText;
    eng::Ref<eng::GameObject> instructions;
    eng::Ref<ShopMenu> shopMenu;  // the older shop menu
    // A small lasting mark, shown while progress is not being saved (the store is read-only
    // or its writes fail) and hidden again once writes go through.
    eng::Ref<eng::GameObject> cannotSaveMark;

    // Found at the first frame.
    eng::Ref<PlayerInventory> playerInventory;
    eng::Ref<PlayerStats> playerStats;

    eng::GameObject* Down_CenterGameObject() const { return m_Down_CenterGameObject.Get(); }
    eng::GameObject* Top_CenterGameObject() const { return m_Top_CenterGameObject.Get(); }
    eng::ui::Button* HandBookButton() const { return m_HandBookButton.Get(); }
    eng::ui::Button* MapBtnButton() const { return m_MapBtnButton.Get(); }
    eng::GameObject* InteractBtnGameObject() const { return m_InteractBtnGameObject.Get(); }
    eng::ui::Image* InteractBtnImage() const { return m_InteractBtnImage.Get(); }
    eng::GameObject* SpeedInputGameObject() const { return m_SpeedInputGameObject.Get(); }
    eng::GameObject* UISpoolGameObject() const { return m_UISpoolGameObject.Get(); }
    eng::GameObject* UIFishSelectorGameObject() const { return m_UIFishSelectorGameObject.Get(); }

    eng::arch::IArchitecture* GetArchitecture() const;

    // Shows the HUD with its shop and exit buttons usable.
    void EnableMenu() override;
    // Every frame the hook is out: the HUD shows, the shop cannot be opened.
    void DisbaleFishingButton() override;
    // The hook is back.
    void EnableFishingButton() override;
    // Handlers for buttons the scene wires.
    void OnShopButtonPress();
    void OnExitButtonPress();

    void Awake() override;
    void Start() override;
    void Update() override;

    // Shown on the interact button at each station.
    static constexpr const char* kFishingSprite = "钓鱼按钮";
    static constexpr const char* kScalingSprite = "刮鳞按钮";
    static constexpr const char* kFeedingSprite = "投喂按钮";

private:
    void DisableUI();
    void EnableButtons();
    void ShowFishingLayout();
    void ShowNormalLayout();
    void ShowInteractButton(const char* sprite);
    void HideInteractButton();
    // The instances the texts read, looked for again when the ones found are gone.
    PlayerInventory* LiveInventory();
    PlayerStats* LiveStats();
};
