#pragma once
// The title over the hub. While it shows the view is zoomed out and the launcher waits; its
// start button starts the game, and the HUD's exit button brings it back. A player coming
// back from the scaling scene skips it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/SceneSingleton.h"
#include "game/core/HudControls.h"

class HookLauncher;

class MainMenu : public eng::Component {
public:
    // The start button: a widget button a tap presses; Click() is the same press from code.
    class Button : public eng::ui::Button {
    public:
        void Click() const { onClick.Invoke(); }
    };

    eng::Ref<eng::Transform> startingPoint;  // not used
    eng::Ref<HookLauncher> hookLauncher;
    eng::Ref<HudControls> uiInGameButton;  // the HUD (UIInGameButton)
    static inline SceneSingleton<MainMenu> Instance;
    eng::Ref<Button> StartGameBtn;

    // True while the live title is on screen.
    static bool IsShowing();

    // The HUD's exit button: back to the title, unless the hook is out.
    void GoToMainMenu();

    void Awake() override;
    void Start() override;

private:
    void StartGame();
    HookLauncher* FindHookLauncher();
};
