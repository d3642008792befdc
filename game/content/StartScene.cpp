/*
 * Assembles the start scene from code, with the run's KitSettings copied into the components that
 * need them. Build holds back all wakes, registers the panel templates, then makes the kit root,
 * the ad settings object, the treasure box and the eye panel. Each canvas comes from
 * OverlayCanvas, and its sorting order alone decides what covers what. The builders finish by
 * storing the panels they made in the component that works with them, so those references must be
 * set before the wakes are released at the end of Build.
 */
#include "game/content/StartScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/VerifiedContent.h"
#include "game/content/WidgetLayout.h"
#include "game/platform/ads/APKButton.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/compliance/AntiaddictionComponent.h"
#include "game/platform/commands/AutoAdSettings.h"
#include "game/platform/BaseComponent.h"
#include "game/platform/pools/EventComponent.h"
#include "game/platform/ads/EyeManager.h"
#include "game/platform/GameEntry.h"
#include "game/platform/settings/KitSettings.h"
#include "game/platform/localization/LocalizationComponent.h"
#include "game/platform/settings/SettingComponent.h"
#include "game/platform/ads/TreasureBox.h"
#include "game/platform/ads/TreasureBoxManager.h"

namespace StartScene {

namespace {
using eng::ui::RectTransform;
using namespace WidgetLayout;

const eng::Color kBackdrop{0.05f, 0.12f, 0.2f, 1.0f};
// At 0.7 alpha this lets the picture underneath show through the loading, box and eye panels,
// whereas kBackdrop is opaque and hides what the splash covers.
const eng::Color kShade{0, 0, 0, 0.7f};
const eng::Color kWhite{1, 1, 1, 1};

// An overlay canvas spanning the frame, laid out for the 540 x 960 window.
RectTransform* OverlayCanvas(const char* name, eng::Transform* parent, int sortingOrder) {
    RectTransform* rect = RectTransform::Create(name, parent);
    auto* canvas = rect->gameObject()->AddComponent<eng::ui::Canvas>();
    canvas->renderMode = eng::ui::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = sortingOrder;
    rect->gameObject()->AddComponent<eng::ui::CanvasScaler>()->referenceResolution = {540, 960};
    return rect;
}

// The service buttons sit in a row at the foot of the splash; each shows itself only where
// its platform offers it.
void BuildServiceButtons(RectTransform* splash) {
    const APK::BtnType types[] = {APK::BtnType::注销账号, APK::BtnType::更多精彩, APK::BtnType::联系客服,
                                  APK::BtnType::隐私政策};
    // Four buttons 130 apart land at -195, -65, 65 and 195, symmetric about the middle. Being 120
    // wide, they span 3 x 130 + 120 = 510 of the 540 reference width. A fifth type would need a
    // new start and step to fit.
    float x = -195;
    for (APK::BtnType type : types) {
        eng::ui::Button* button = PictureButton("APKButton", splash, "white", {0.5f, 0}, {x, 60}, {120, 50});
        button->GetComponent<eng::ui::Image>()->color = {1, 1, 1, 0.25f};
        Label(Stretch("Text", button->transform()), "", 22, eng::TextAnchor::MiddleCenter, kWhite);
        button->gameObject()->AddComponent<APK::APKButton>()->type = type;
        x += 130;
    }
}

// Makes the kit root with its components, then hangs the splash, loading and log canvases under
// it. The settings go into the compliance and ad components right after each is added, and the
// canvases are handed to the compliance component as they are finished. This relies on the caller
// holding back wakes, because CanvasSplash, Panel_Loading and text are still unset when the
// component is added.
void BuildKitRoot(const KitSettings& k) {
    eng::GameObject* root = eng::GameObject::Create(Quillmere::GameEntry::kRootName);
    root->AddComponent<Quillmere::BaseComponent>();
    auto* compliance = root->AddComponent<Quillmere::AntiaddictionComponent>();
    compliance->m_Enable = k.compliance;
    compliance->m_TestMode = k.testMode;
    compliance->m_ClearDataRuntime = k.clearDataRuntime;
    compliance->SplashTime = k.splashSeconds;
    root->AddComponent<Quillmere::EventComponent>();
    auto* ad = root->AddComponent<Quillmere::AdComponent>();
    ad->m_IsWhitePackage = k.whitePackage;
    ad->m_CurrentPlatformType = k.appPlatform;
    ad->m_CurrentGamePlatformType = k.gamePlatform;
    ad->m_SimulatedRewards = k.simulatedRewards;
    ad->m_RewardIconEnable = k.rewardIconEnable;
    root->AddComponent<Quillmere::SettingComponent>();
    root->AddComponent<Quillmere::LocalizationComponent>();
    root->AddComponent<Quillmere::GameEntry>();

    RectTransform* splash = OverlayCanvas(kSplashCanvas, root->transform(), kSplashSortingOrder);
    Picture(Stretch("Backdrop", splash), "white", kBackdrop);
    Label(Rect("Title", splash, {0.5f, 0.5f}, {0, 80}, {500, 120}), "Fishing Boat", 64, eng::TextAnchor::MiddleCenter,
          kWhite);
    BuildServiceButtons(splash);
    // The splash is left active, so it is on screen from the start; the loading panel below is
    // switched off until it is wanted.
    compliance->CanvasSplash = splash->gameObject();

    RectTransform* loading = OverlayCanvas(kLoadingPanel, root->transform(), kLoadingSortingOrder);
    Picture(Stretch("Backdrop", loading), "white", kShade);
    compliance->m_TextLoading = Label(Rect("Text", loading, {0.5f, 0.5f}, {0, 0}, {400, 80}), "加载中", 40,
                                      eng::TextAnchor::MiddleCenter, kWhite);
    loading->gameObject()->SetActive(false);
    compliance->Panel_Loading = loading->gameObject();

    // The log text's parent's parent is the canvas that the compliance component shows and hides.
    RectTransform* logCanvas = OverlayCanvas(kLogCanvas, root->transform(), kLogSortingOrder);
    // The panel between canvas and text is needed for that lookup: the chain is Text, Panel,
    // Canvas Log. With the text placed directly on the canvas, its parent's parent would be the
    // kit root, and hiding the log would hide the whole kit.
    RectTransform* logPanel = Rect("Panel", logCanvas, {0.5f, 1}, {0, -160}, {520, 300});
    compliance->text = Label(Stretch("Text", logPanel), "", 18, eng::TextAnchor::UpperLeft, {0.6f, 1, 0.6f, 1});
}

// A holder's two layout children, landscape (0) then portrait (1); the panel goes into the
// portrait one, the desktop window's shape.
eng::Transform* BuildLayouts(eng::GameObject* holder) {
    // Creation order fixes the child indices, so these two calls must not be swapped. The
    // landscape child stays empty.
    eng::GameObject::Create("Landscape", holder->transform());
    return eng::GameObject::Create("Portrait", holder->transform())->transform();
}

// Builds the holder with its TreasureBox and, under the portrait layout, the panel with its own
// TreasureBoxManager. The manager gets the slider it works with and the tap button calls it; the
// TreasureBox gets only the finished panel. At sorting order 800 the panel lies under the eye
// panel (850) and the loading overlay (950).
void BuildTreasureBox() {
    eng::GameObject* holder = eng::GameObject::Create(kTreasureBox);
    auto* box = holder->AddComponent<TreasureBox>();
    RectTransform* panel = OverlayCanvas(kBoxPanel, BuildLayouts(holder), 800);
    Picture(Stretch("Backdrop", panel), "white", kShade);
    Label(Rect("Title", panel, {0.5f, 0.5f}, {0, 200}, {480, 80}), "宝箱", 48, eng::TextAnchor::MiddleCenter, kWhite);
    RectTransform* bar = Rect("Bar", panel, {0.5f, 0.5f}, {0, 60}, {400, 36});
    Picture(Stretch("Background", bar), "white", {0.3f, 0.1f, 0.1f, 1});
    RectTransform* fill = Stretch("Fill", bar);
    Picture(fill, "white", {0.96f, 0.69f, 0.25f, 1});
    auto* slider = bar->gameObject()->AddComponent<eng::ui::Slider>();
    slider->fillRect = fill;
    auto* manager = panel->gameObject()->AddComponent<TreasureBoxManager>();
    manager->BoxSlider = slider;
    manager->MaxValue = 10;
    eng::ui::Button* tap = PictureButton("BtnOpenBox", panel, "white", {0.5f, 0.5f}, {0, -80}, {240, 100});
    tap->GetComponent<eng::ui::Image>()->color = {0.72f, 0.47f, 0.05f, 1};
    Label(Stretch("Text", tap->transform()), "点击", 40, eng::TextAnchor::MiddleCenter, kWhite);
    // The listener keeps an eng::Ref and tests it on each tap, so a tap does nothing once the
    // manager is gone.
    eng::Ref<TreasureBoxManager> target(manager);
    tap->onClick.AddListener([target] {
        if (target) target->OnClickOpenBox();
    });
    box->boxPanel = panel->gameObject();
}

// Builds the eye panel in the same holder and layout arrangement as the treasure box. Here the
// component sits on the holder, outside the panel, so it stays active while its panel is switched
// off.
void BuildEyeManager() {
    eng::GameObject* holder = eng::GameObject::Create(kEyeManager);
    auto* eye = holder->AddComponent<APK::EyeManager>();
    RectTransform* panel = OverlayCanvas(kEyePanel, BuildLayouts(holder), 850);
    Picture(Stretch("Backdrop", panel), "white", kShade);
    // The player closes the panel; nothing in the kit does.
    eng::ui::Button* close = PictureButton(kEyeCloseButton, panel, "white", {1, 1}, {-60, -60}, {80, 80});
    close->GetComponent<eng::ui::Image>()->color = {1, 1, 1, 0.3f};
    Label(Stretch("Text", close->transform()), "X", 44, eng::TextAnchor::MiddleCenter, kWhite);
    eng::Ref<APK::EyeManager> target(eye);
    close->onClick.AddListener([target] {
        if (target) target->HideEye();
    });
    panel->gameObject()->SetActive(false);
    eye->eyePanel = panel->gameObject();
}
}  // namespace

// Stops the build if the real-name panel no longer sorts strictly between the loading overlay and
// the splash. The log's order is not covered by this check.
static_assert(kLoadingSortingOrder < VerifiedContent::kPanelSortingOrder &&
              VerifiedContent::kPanelSortingOrder < kSplashSortingOrder);

void Build() {
    const KitSettings& k = KitSettings::Current();
    // Everything stands before anything wakes: the root finds its components, the compliance
    // component its canvases.
    eng::WakeSuspension hold;
    // Registered ahead of the objects, so the templates can already be loaded by name when the
    // components wake.
    VerifiedContent::RegisterTemplates();
    BuildKitRoot(k);
    eng::GameObject::Create(AutoAdSettings::kObjectName)->AddComponent<AutoAdSettings>()->platform = k.platform;
    BuildTreasureBox();
    BuildEyeManager();
}

}  // namespace StartScene
