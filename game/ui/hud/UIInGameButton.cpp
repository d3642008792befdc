/*
 * Runs the in-game HUD: events switch its visibility, its layout and its interact button, while
 * Update rewrites the fish, scaled and money texts. Awake hides the HUD, attaches the panel
 * buttons and registers the handlers; ShowMainUIEvent then brings it up through EnableMenu.
 * OnHookEnter and OnHookExit swap the fishing and normal layouts, and the enter and exit events of
 * fishing, scaling and feeding share one interact button. Scene references may be empty, which the
 * small helpers Show and SetInteractable absorb.
 */
#include "game/ui/hud/UIInGameButton.h"

#include <string>

#include "engine/render/Sprite.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/core/PlayerInventory.h"
#include "game/core/PlayerStats.h"
#include "game/core/SaveSystem.h"
#include "game/fishing/UISpool.h"
#include "game/platform/ads/ADManager.h"
#include "game/progression/ShopMenu.h"
#include "game/progression/UIHandBookPanel.h"
#include "game/progression/UIShopPanel.h"
#include "game/progression/UISkinPanel.h"
#include "game/ui/UIManager.h"
#include "game/world/MainMenu.h"
#include "game/world/UIMapPanel.h"

namespace {
constexpr eng::Color kFullColor{1, 0, 0, 1};
constexpr eng::Color kNormalColor{0, 0, 0, 1};

void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void SetInteractable(const eng::Ref<eng::ui::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

// "count/capacity" in red when the store is full to the capacity, else in black.
void ShowStore(eng::ui::Text* text, const PlayerInventory* inventory, size_t count, int capacity) {
    if (!text) return;
    // The colour is reset along with the text, or a red left from a full store would stay on the
    // "?/?".
    if (!inventory) {
        text->SetText("?/?");
        text->color = kNormalColor;
        return;
    }
    text->SetText(std::to_string(count) + "/" + std::to_string(capacity));
    // The count is widened to a signed type, so the comparison with the int capacity does not mix
    // signedness. With a capacity of 10, a count of 9 is black and 10 is red.
    text->color = static_cast<long long>(count) == capacity ? kFullColor : kNormalColor;
}

// Each instantiation is a plain function without arguments, which lets Awake pass its address as a
// void (*)() for any panel class.
template <class Panel>
void OpenPanel() {
    Ostrelle::UI::UIManager::Instance().ShowPanel<Panel>();
    ADManager::Instance::ShowWhiteAd();
}
}  // namespace

eng::arch::IArchitecture* UIInGameButton::GetArchitecture() const { return GameArchitecture::Interface(); }

void UIInGameButton::Awake() {
    // The HUD starts hidden with shop and exit locked. The registrations below last until the
    // object is destroyed, not until it is deactivated, so a hidden HUD can still be brought back
    // by ShowMainUIEvent.
    DisableUI();
    HideInteractButton();

    // Listeners on the buttons close over a handle: a button may outlive the HUD.
    eng::Ref<UIInGameButton> self = this;
    // An unassigned button is skipped, so a scene may leave out any of the four.
    auto onClick = [self](const eng::Ref<eng::ui::Button>& button, void (*open)()) {
        if (!button) return;
        button->onClick.AddListener([self, open] {
            if (self) open();
        });
    };
    onClick(skinPanelButton, &OpenPanel<UISkinPanel>);
    onClick(shopButton, &OpenPanel<UIShopPanel>);
    onClick(m_HandBookButton, &OpenPanel<UIHandBookPanel>);
    onClick(m_MapBtnButton, &OpenPanel<UIMapPanel>);

    eng::arch::IArchitecture* arch = GetArchitecture();
    eng::GameObject* owner = gameObject();
    // These handlers hold a bare this, unlike the button listeners above: each registration is
    // tied to the owner's destruction and cannot outlast the component.
    arch->RegisterEvent<ShowMainUIEvent>([this](const ShowMainUIEvent&) { EnableMenu(); })
        .UnRegisterWhenGameObjectDestroyed(owner);
    arch->RegisterEvent<HideMainUIEvent>([this](const HideMainUIEvent&) { DisableUI(); })
        .UnRegisterWhenGameObjectDestroyed(owner);
    arch->RegisterEvent<OnHookEnter>([this](const OnHookEnter&) { ShowFishingLayout(); })
        .UnRegisterWhenGameObjectDestroyed(owner);
    arch->RegisterEvent<OnHookExit>([this](const OnHookExit&) { ShowNormalLayout(); })
        .UnRegisterWhenGameObjectDestroyed(owner);
    // The three enter events differ only in the sprite they hand over; the button object and its
    // image are the same.
    arch->RegisterEvent<EnterFishingEvent>([this](const EnterFishingEvent&) { ShowInteractButton(kFishingSprite); })
        .UnRegisterWhenGameObjectDestroyed(owner);
    arch->RegisterEvent<EnterScalingEvent>([this](const EnterScalingEvent&) { ShowInteractButton(kScalingSprite); })
        .UnRegisterWhenGameObjectDestroyed(owner);
    arch->RegisterEvent<EnterFeedingEvent>([this](const EnterFeedingEvent&) { ShowInteractButton(kFeedingSprite); })
        .UnRegisterWhenGameObjectDestroyed(owner);
    arch->RegisterEvent<ExitFishingEvent>([this](const ExitFishingEvent&) { HideInteractButton(); })
        .UnRegisterWhenGameObjectDestroyed(owner);
    arch->RegisterEvent<ExitScalingEvent>([this](const ExitScalingEvent&) { HideInteractButton(); })
        .UnRegisterWhenGameObjectDestroyed(owner);
    arch->RegisterEvent<ExitFeedingEvent>([this](const ExitFeedingEvent&) { HideInteractButton(); })
        .UnRegisterWhenGameObjectDestroyed(owner);
}

void UIInGameButton::Start() {
    playerInventory = eng::FindObjectOfType<PlayerInventory>();
    playerStats = eng::FindObjectOfType<PlayerStats>();
    Show(instructions, false);
    Show(m_UISpoolGameObject, false);
}

// Returns the inventory found earlier, or the static instance once that handle is empty. The
// result can still be null, so callers check it on each use.
PlayerInventory* UIInGameButton::LiveInventory() {
    if (!playerInventory) playerInventory = PlayerInventory::Instance;
    return playerInventory.Get();
}

PlayerStats* UIInGameButton::LiveStats() {
    if (!playerStats) playerStats = PlayerStats::Instance;
    return playerStats.Get();
}

void UIInGameButton::Update() {
    // Counts and capacity come from one and the same inventory, so the colour always agrees
    // with the numbers shown.
    PlayerInventory* inventory = LiveInventory();
    // The 0 used without an inventory is never displayed, because ShowStore writes "?/?" in that
    // case.
    const int capacity = inventory ? inventory->maxFishInInventory() : 0;
    ShowStore(fishText.Get(), inventory, inventory ? inventory->unscaledFish.size() : 0, capacity);
    ShowStore(scaledText.Get(), inventory, inventory ? inventory->scaledFish.size() : 0, capacity);
    if (moneyText) {
        PlayerStats* stats = LiveStats();
        moneyText->SetText(stats ? std::to_string(stats->Money()) : "?");
    }
    if (cannotSaveMark) {
        const SaveSystem* save = GetArchitecture()->GetSystem<SaveSystem>();
        // The mark needs a save system that reports its writes as not working; with no save system
        // at all it stays hidden.
        Show(cannotSaveMark, save && !save->WritesWork());
    }
}

// Undoes DisableUI: the object becomes active again and both buttons respond.
void UIInGameButton::EnableMenu() {
    gameObject()->SetActive(true);
    EnableButtons();
}

// Keeps the HUD visible but locks the shop button and closes the shop menu, leaving exit usable
// and the instructions on screen. EnableFishingButton is the counterpart.
void UIInGameButton::DisbaleFishingButton() {
    gameObject()->SetActive(true);
    SetInteractable(shopButton, false);
    if (shopMenu) shopMenu->DisableUI();
    SetInteractable(exitButton, true);
    Show(instructions, true);
}

void UIInGameButton::EnableFishingButton() {
    // SetEnabled and interactable are separate switches on the button; this line sets the first,
    // and EnableMenu sets the second.
    if (shopButton) shopButton->SetEnabled(true);
    EnableMenu();
    Show(instructions, false);
}

// Opens the ShopMenu and hides the HUD behind it. The listener Awake puts on shopButton takes
// another path: it shows UIShopPanel and leaves the HUD up.
void UIInGameButton::OnShopButtonPress() {
    SetInteractable(exitButton, false);
    if (shopMenu) shopMenu->EnableMenu();
    DisableUI();
    ADManager::Instance::ShowWhiteAd();
}

// The ad call does not depend on the main menu being there.
void UIInGameButton::OnExitButtonPress() {
    if (MainMenu::Instance) MainMenu::Instance->GoToMainMenu();
    ADManager::Instance::ShowBlackAd();
}

// Locks the buttons as well as hiding the object, so reactivating the object alone does not make
// them usable; EnableButtons has to run too.
void UIInGameButton::DisableUI() {
    SetInteractable(shopButton, false);
    SetInteractable(exitButton, false);
    gameObject()->SetActive(false);
}

void UIInGameButton::EnableButtons() {
    SetInteractable(shopButton, true);
    SetInteractable(exitButton, true);
}

// Clears the normal HUD groups and the interact button away, then shows the speed input and the
// spool.
void UIInGameButton::ShowFishingLayout() {
    Show(m_InteractBtnGameObject, false);
    Show(m_Top_CenterGameObject, false);
    Show(m_Down_CenterGameObject, false);
    Show(m_UIFishSelectorGameObject, false);
    Show(m_SpeedInputGameObject, true);
    Show(m_UISpoolGameObject, true);
    // The spool object is switched on above before its run is started here. Each OnHookEnter calls
    // InitAndBegin again, so every hook starts a new run.
    if (m_UISpoolGameObject)
        if (auto* spool = m_UISpoolGameObject->GetComponent<UISpool>()) spool->InitAndBegin();
}

// Reverses ShowFishingLayout except for the interact button, which stays hidden until the next
// enter event shows it.
void UIInGameButton::ShowNormalLayout() {
    Show(m_Top_CenterGameObject, true);
    Show(m_Down_CenterGameObject, true);
    Show(m_UIFishSelectorGameObject, true);
    Show(m_SpeedInputGameObject, false);
    Show(m_UISpoolGameObject, false);
}

void UIInGameButton::ShowInteractButton(const char* sprite) {
    // A picture missing from the catalogue leaves the one shown before.
    if (m_InteractBtnImage && eng::SpriteCatalogue::Has(sprite)) m_InteractBtnImage->sprite = sprite;
    // Runs whether or not the sprite changed, so a missing picture does not cost the player the
    // button.
    Show(m_InteractBtnGameObject, true);
}

void UIInGameButton::HideInteractButton() { Show(m_InteractBtnGameObject, false); }
