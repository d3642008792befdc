/*
 * Builds the real-name canvas and its event system in code and registers both builders as resource
 * templates. RegisterTemplates hands over BuildPanel and BuildEventSystem, which are given the
 * root object to fill. BuildPanel puts the canvas and the VerifiedPanel component on that root,
 * then adds three windows and stores their widgets in the component's fields. Window, Field and
 * WideButton are local shapes made from the WidgetLayout builders; no tap is handled and no entry
 * is checked here.
 */
#include "game/content/VerifiedContent.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/WidgetLayout.h"
#include "game/platform/compliance/RealNameRules.h"
#include "game/platform/compliance/VerifiedPanel.h"

namespace VerifiedContent {

namespace {
using eng::ui::RectTransform;
using namespace WidgetLayout;

const eng::Color kShade{0, 0, 0, 0.75f};
const eng::Color kWindow{0.95f, 0.95f, 0.92f, 1};
const eng::Color kField{1, 1, 1, 1};
const eng::Color kButton{0.2f, 0.55f, 0.85f, 1};
const eng::Color kRed{0.85f, 0.15f, 0.15f, 1};

// Returns the inner window, not the full-screen panel around it, so a caller that shows or hides
// the whole, shade included, has to go through parent().
RectTransform* Window(const char* name, eng::Transform* parent) {
    RectTransform* panel = Stretch(name, parent);
    Picture(Stretch("Shade", panel), "white", kShade);
    RectTransform* window = Rect("Window", panel, {0.5f, 0.5f}, {0, 0}, {500, 640});
    Picture(window, "white", kWindow);
    return window;
}

// y counts upwards from the window's centre. The typed text and the hint are two labels of the
// same place and size, 400 by 56 inside the 420 by 64 box, which leaves a margin of 10 at the
// sides and 4 above and below.
eng::ui::InputField* Field(const char* name, RectTransform* window, float y, const char* hint, int limit) {
    RectTransform* rect = Rect(name, window, {0.5f, 0.5f}, {0, y}, {420, 64});
    Picture(rect, "white", kField);
    auto* field = rect->gameObject()->AddComponent<eng::ui::InputField>();
    field->characterLimit = limit;
    field->textComponent = Label(Rect("Text", rect, {0.5f, 0.5f}, {0, 0}, {400, 56}), "", 26, eng::TextAnchor::MiddleLeft);
    field->placeholder = Label(Rect("Placeholder", rect, {0.5f, 0.5f}, {0, 0}, {400, 56}), hint, 26,
                               eng::TextAnchor::MiddleLeft, {0.5f, 0.5f, 0.5f, 1});
    return field;
}

eng::ui::Button* WideButton(const char* name, RectTransform* window, float y, const char* word) {
    eng::ui::Button* button = PictureButton(name, window, "white", {0.5f, 0.5f}, {0, y}, {260, 72});
    // PictureButton draws in plain white, so the colour is set afterwards on the Image that shares
    // the button's object.
    button->GetComponent<eng::ui::Image>()->color = kButton;
    Caption(button, word, 30, {260, 72});
    return button;
}

void BuildPanel(eng::GameObject* root) {
    auto* rect = root->GetComponent<RectTransform>();
    // A RectTransform the root already has is reused; one is added only when there is none.
    if (!rect) rect = root->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    auto* canvas = root->AddComponent<eng::ui::Canvas>();
    canvas->renderMode = eng::ui::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kPanelSortingOrder;
    root->AddComponent<eng::ui::CanvasScaler>()->referenceResolution = {540, 960};
    auto* panel = root->AddComponent<Quillmere::VerifiedPanel>();

    // The entry comes first: the compliance component shows or hides the canvas's first child.
    RectTransform* entry = Window("Panel_Verified", root->transform());
    panel->Panel_Verified = entry->parent()->gameObject();
    Label(Rect("Title", entry, {0.5f, 1}, {0, -50}, {460, 60}), "实名认证", 36);
    // Hangs from the window's top edge: 160 high with its middle at -170, it covers 90 to 250
    // below the top. The name field, 64 high around the centre at 320, starts at 288, so a taller
    // text here soon runs into it.
    panel->Text_Verified = Label(Rect("Text_Verified", entry, {0.5f, 1}, {0, -170}, {460, 160}), "", 20,
                                 eng::TextAnchor::UpperLeft);
    panel->IptFieldUserName = Field(kUserNameField, entry, 0, "请输入姓名", Quillmere::RealNameRules::kMaxNameCharacters);
    panel->IptFieldIdentityNum = Field(kIdentityField, entry, -90, "请输入身份证号", 18);
    panel->TextError = Label(Rect("TextError", entry, {0.5f, 0.5f}, {0, -160}, {460, 40}), "", 22,
                             eng::TextAnchor::MiddleCenter, kRed);
    panel->BtnConfirm = WideButton(kConfirmButton, entry, -240, "确认");

    RectTransform* curfew = Window("Panel_Curfew", root->transform());
    panel->Panel_Curfew = curfew->parent()->gameObject();
    panel->TextCurfew = Label(Rect("TextCurfew", curfew, {0.5f, 0.5f}, {0, 80}, {440, 300}), "", 26);
    panel->BtnQuit = WideButton(kQuitButton, curfew, -220, "退出游戏");
    // Hidden once its widgets are stored. The tips below are treated alike, which leaves the entry
    // as the one window still active when the builder returns.
    panel->Panel_Curfew->SetActive(false);

    RectTransform* tips = Window("Panel_Tips", root->transform());
    panel->Panel_Tips = tips->parent()->gameObject();
    panel->TextTipsContent = Label(Rect("TextTipsContent", tips, {0.5f, 0.5f}, {0, 120}, {440, 220}), "", 26);
    panel->TextTipsLeftTime = Label(Rect("TextTipsLeftTime", tips, {0.5f, 0.5f}, {0, -40}, {440, 60}), "", 30);
    panel->BtnTipsClose = WideButton(kTipsCloseButton, tips, -220, "进入游戏");
    panel->Panel_Tips->SetActive(false);
}

void BuildEventSystem(eng::GameObject* root) { root->AddComponent<eng::ui::EventSystem>(); }

}  // namespace

// Each name is checked by itself, so a template already registered under one of them stays and the
// other is still added. GameSession::Reset drops the templates, so a new run has to call this
// again.
void RegisterTemplates() {
    if (!eng::Resources::HasTemplate(kPanelTemplate)) eng::Resources::RegisterTemplate(kPanelTemplate, BuildPanel);
    if (!eng::Resources::HasTemplate(kEventSystemTemplate))
        eng::Resources::RegisterTemplate(kEventSystemTemplate, BuildEventSystem);
}

}  // namespace VerifiedContent
