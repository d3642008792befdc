#include "game/content/BookPanelsContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UIContent.h"
#include "game/content/WidgetLayout.h"
#include "game/progression/SkinUnit.h"
#include "game/progression/UIHandBookPanel.h"
#include "game/progression/UISkinPanel.h"
#include "game/ui/CSCodeBindMono.h"
#include "game/ui/CardGridLayout.h"
#include "game/ui/ClickAndPressButton.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIRarity.h"

namespace BookPanelsContent {

namespace {

using eng::Vec2;
using eng::ui::RectTransform;

constexpr eng::Color kDark{0.1f, 0.12f, 0.16f, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};

// The panels sit on the panel root, which spans the 540 x 960 frame the UI root scales from.

using WidgetLayout::Rect;
using WidgetLayout::Stretch;
using WidgetLayout::PictureButton;

eng::ui::Image* AddImage(RectTransform* rect, const std::string& sprite, bool raycast = false) {
    eng::ui::Image* image = WidgetLayout::Picture(rect, sprite);
    image->raycastTarget = raycast;
    return image;
}

eng::ui::Text* AddText(RectTransform* rect, const std::string& text, int fontSize, eng::Color color = kDark,
                       eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter) {
    return WidgetLayout::Label(rect, text, fontSize, alignment, color);
}


// The panel root's backdrop takes the taps beside the window and closes the panel.
eng::ui::Button* MaskButton(eng::GameObject* root) {
    eng::Transform* mask = root->transform()->Find("UIMask");
    auto* button = mask->gameObject()->AddComponent<eng::ui::Button>();
    button->transition = eng::ui::Transition::None;
    return button;
}

// A picture whose sprite is only a look the panel copies; parked with the templates.
eng::ui::Image* Look(const char* name, eng::Transform* parent, const std::string& sprite) {
    return AddImage(Rect(name, parent, {0.5f, 0.5f}, {0, 0}, {40, 40}), sprite);
}

// ---- Fish handbook ----

constexpr const char* kStar = "book_star";
constexpr const char* kStarLocked = "book_star_locked";

eng::GameObject* BuildChestTemplate(eng::Transform* parent) {
    RectTransform* chest = Rect(kChestTemplate, parent, {0.5f, 0.5f}, {0, 0}, {84, 84});
    AddImage(chest, "book_chest", true);
    chest->gameObject()->AddComponent<ClickAndPressButton>();
    chest->gameObject()->AddComponent<eng::ui::Button>();
    AddText(Rect("NeedFishCount", chest, {0.5f, 0}, {0, -14}, {90, 26}), "0", 20);
    chest->gameObject()->SetActive(false);  // each chest is switched on when it is made
    return chest->gameObject();
}

// A card is used as the template has it: active, parked under the inactive holder.
eng::GameObject* BuildFishCardTemplate(eng::Transform* parent) {
    RectTransform* card = Rect(kFishCardTemplate, parent, {0.5f, 0.5f}, {0, 0}, {140, 210});
    AddImage(card, "book_card", true);
    card->gameObject()->AddComponent<eng::ui::Button>();
    eng::ui::Image* display = AddImage(Rect("MiniDisPlay", card, {0.5f, 0.5f}, {0, 22}, {124, 120}), "");
    display->preserveAspect = true;
    RectTransform* locked = Rect("Locked", card, {0.5f, 0.5f}, {0, 22}, {124, 120});
    AddImage(Rect("Lock", locked, {0.5f, 0.5f}, {0, 14}, {64, 64}), "book_lock");
    AddText(Rect("Unknown", locked, {0.5f, 0.5f}, {0, -42}, {120, 30}), "???", 24);
    UIRarity* stars = UIContent::BuildRarityRow(card, "Rarity", kStar, kStarLocked);
    auto* row = static_cast<RectTransform*>(stars->transform());
    row->SetAnchors({0.5f, 0}, {0.5f, 0});
    row->SetAnchoredPosition({0, 28});
    row->SetLocalScale({0.75f, 0.75f, 1});
    return card->gameObject();
}

void BuildHandBookPanel(eng::GameObject* root) {
    UIContent::BuildPanelRoot(root);
    auto* bind = root->GetComponent<CodeBind::CSCodeBindMono>();
    eng::ui::Button* maskButton = MaskButton(root);
    eng::Transform* panel = root->transform()->Find("Panel");

    RectTransform* window = Rect("Window", panel, {0.5f, 0.5f}, {0, 0}, {500, 820});
    AddImage(window, "shop_panel_bg", true);
    AddText(Rect("Title", window, {0.5f, 1}, {0, -42}, {300, 44}), "鱼类图鉴", 32);
    eng::ui::Button* close = PictureButton("CloseButton", window, "shop_btn_close", {1, 1}, {-12, -12}, {56, 56});

    // The chests spread evenly along their row.
    RectTransform* boxGroup = Rect("BoxGroup", window, {0.5f, 1}, {0, -130}, {440, 90});
    auto* boxLayout = boxGroup->gameObject()->AddComponent<eng::ui::HorizontalLayoutGroup>();
    boxLayout->childAlignment = eng::TextAnchor::MiddleCenter;
    boxLayout->childControlWidth = false;
    boxLayout->childControlHeight = false;
    boxLayout->childForceExpandWidth = true;
    boxLayout->childForceExpandHeight = false;

    RectTransform* bar = Rect("ProgressBar", window, {0.5f, 1}, {0, -212}, {400, 24});
    AddImage(bar, "book_bar_bg");
    eng::ui::Image* progress = AddImage(Stretch("ProgressImage", bar), "book_bar_fill");
    progress->type = eng::ui::ImageType::Filled;
    progress->fillMethod = eng::ui::FillMethod::Horizontal;
    progress->SetFillAmount(0);

    RectTransform* count = Rect("FishCount", window, {0.5f, 1}, {0, -252}, {240, 40});
    AddText(Rect("Label", count, {0, 0.5f}, {60, 0}, {120, 36}), "捕获数量", 22);
    eng::ui::Text* countText =
        AddText(Rect("FishCountText", count, {1, 0.5f}, {-50, 0}, {100, 36}), "0", 26, kDark, eng::TextAnchor::MiddleLeft);

    RectTransform* content = Rect("FishContent", window, {0.5f, 1}, {0, -290}, {450, 445}, {0.5f, 1});
    auto* grid = content->gameObject()->AddComponent<CardGridLayout>();
    grid->cellSize = {140, 210};
    grid->spacing = {15, 15};
    grid->columns = 3;

    // The reward box, shown above a held chest.
    RectTransform* reward = Rect("RewardInfo", window, {0.5f, 0.5f}, {0, 0}, {150, 70});
    AddImage(reward, "book_bubble");
    AddImage(Rect("Coin", reward, {0, 0.5f}, {32, 5}, {34, 34}), "coin");
    eng::ui::Text* rewardText =
        AddText(Rect("RewardNumText", reward, {0, 0.5f}, {95, 5}, {90, 40}), "0", 26, kDark, eng::TextAnchor::MiddleLeft);
    reward->gameObject()->SetActive(false);

    // The detail view of one kind of fish, over the window.
    RectTransform* detail = Stretch("PanelDetail", panel);
    RectTransform* detailMask = Stretch("D_Mask", detail);
    eng::ui::Image* dim = AddImage(detailMask, "white", true);
    dim->color = {0, 0, 0, 0.5f};
    auto* detailMaskButton = detailMask->gameObject()->AddComponent<eng::ui::Button>();
    detailMaskButton->transition = eng::ui::Transition::None;
    RectTransform* detailWindow = Rect("D_Window", detail, {0.5f, 0.5f}, {0, 0}, {420, 560});
    AddImage(detailWindow, "shop_panel_bg", true);
    eng::ui::Image* detailImage = AddImage(Rect("D_DisPlayImage", detailWindow, {0.5f, 1}, {0, -150}, {300, 200}), "");
    detailImage->preserveAspect = true;
    eng::ui::Text* detailName = AddText(Rect("D_FishNameText", detailWindow, {0.5f, 1}, {0, -282}, {380, 44}), "", 30);
    UIRarity* detailStars = UIContent::BuildRarityRow(detailWindow, "D_Rarity", kStar, kStarLocked);
    auto* starsRect = static_cast<RectTransform*>(detailStars->transform());
    starsRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    starsRect->SetAnchoredPosition({0, -330});
    eng::ui::Text* detailDesc = AddText(Rect("D_DescText", detailWindow, {0.5f, 1}, {0, -430}, {370, 140}), "", 22);
    eng::ui::Button* detailClose =
        PictureButton("D_CloseButton", detailWindow, "shop_btn_close", {1, 1}, {-12, -12}, {56, 56});
    detail->gameObject()->SetActive(false);

    // Looks and templates, parked where nothing draws them.
    RectTransform* parked = Rect("Templates", panel, {0.5f, 0.5f}, {0, 0}, {10, 10});
    eng::ui::Image* boxNormal = Look("BoxNormal", parked, "book_chest");
    eng::ui::Image* boxOpen = Look("BoxOpen", parked, "book_chest_open");
    eng::ui::Image* boxLocked = Look("BoxLocked", parked, "book_chest_locked");
    eng::ui::Image* starNormal = Look("StarNormal", parked, kStar);
    eng::ui::Image* starLocked = Look("StarLocked", parked, kStarLocked);
    eng::GameObject* cardTemplate = BuildFishCardTemplate(parked);
    eng::GameObject* chestTemplate = BuildChestTemplate(parked);
    parked->gameObject()->SetActive(false);

    bind->m_BindComponents = {boxNormal,    boxOpen,       boxLocked,         starNormal,     starLocked,
                              maskButton,   countText,     progress,          boxGroup,       content,
                              close,        reward->gameObject(), rewardText, detail->gameObject(),
                              detailMaskButton, detailImage, detailClose,     detailDesc,     detailName,
                              detailStars,  cardTemplate,  chestTemplate};
}

// ---- Skins ----

// A row is used switched on; the template is parked with its frame hidden and its lock shown.
eng::GameObject* BuildSkinUnitTemplate(eng::Transform* parent) {
    RectTransform* row = Rect(kSkinUnitTemplate, parent, {0.5f, 0.5f}, {0, 0}, {110, 150});
    AddImage(row, "skin_row_bg", true);
    auto* unit = row->gameObject()->AddComponent<SkinUnit>();
    unit->Button = row->gameObject()->AddComponent<eng::ui::Button>();
    unit->Image = AddImage(Rect("Image", row, {0.5f, 0.5f}, {0, 22}, {84, 96}), "");
    unit->Image->preserveAspect = true;
    unit->Name = AddText(Rect("Name", row, {0.5f, 0}, {0, 34}, {106, 24}), "", 18);
    unit->Cost = AddText(Rect("Cost", row, {0.5f, 0}, {0, 13}, {106, 20}), "0", 15);
    unit->LockImage = AddImage(Rect("Lock", row, {1, 1}, {-20, -20}, {34, 34}), "book_lock");
    unit->BorderImage = AddImage(Stretch("Border", row), "skin_row_border");
    unit->BorderImage->gameObject()->SetActive(false);
    row->gameObject()->SetActive(false);
    return row->gameObject();
}

void BuildSkinPanel(eng::GameObject* root) {
    UIContent::BuildPanelRoot(root);
    auto* bind = root->GetComponent<CodeBind::CSCodeBindMono>();
    eng::ui::Button* maskButton = MaskButton(root);
    eng::Transform* panel = root->transform()->Find("Panel");

    RectTransform* window = Rect("Window", panel, {0.5f, 0.5f}, {0, 0}, {500, 820});
    AddImage(window, "shop_panel_bg", true);
    AddText(Rect("Title", window, {0.5f, 1}, {0, -42}, {300, 44}), "皮肤", 32);
    eng::ui::Button* close = PictureButton("CloseButton", window, "shop_btn_close", {1, 1}, {-12, -12}, {56, 56});

    RectTransform* moneyBox = Rect("Money", window, {0, 1}, {110, -100}, {180, 45});
    AddImage(Rect("Coin", moneyBox, {0, 0.5f}, {22, 0}, {34, 34}), "coin");
    eng::ui::Text* money =
        AddText(Rect("MoneyText", moneyBox, {0, 0.5f}, {112, 0}, {130, 40}), "0", 24, kDark, eng::TextAnchor::MiddleLeft);

    AddImage(Rect("PreviewFrame", window, {0.5f, 1}, {0, -290}, {300, 300}), "skin_preview_frame");
    eng::ui::Image* preview = AddImage(Rect("SkinDisplayImage", window, {0.5f, 1}, {0, -290}, {230, 270}), "");
    preview->preserveAspect = true;

    RectTransform* content = Rect("Content", window, {0.5f, 1}, {0, -540}, {480, 160});
    auto* layout = content->gameObject()->AddComponent<eng::ui::HorizontalLayoutGroup>();
    layout->spacing = 6;
    layout->childAlignment = eng::TextAnchor::MiddleCenter;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;

    RectTransform* costNode = Rect("CostNode", window, {0.5f, 0}, {0, 165}, {240, 56});
    AddImage(costNode, "skin_cost_box");
    eng::ui::Text* cost = AddText(Rect("CostText", costNode, {0.5f, 0.5f}, {0, 0}, {220, 44}), "", 24);
    costNode->gameObject()->SetActive(false);

    eng::ui::Button* buy = PictureButton("BuyButton", window, "skin_btn_buy", {0.5f, 0}, {0, 80}, {200, 66});
    auto* buyImage = buy->GetComponent<eng::ui::Image>();
    buy->gameObject()->SetActive(false);

    // Looks and templates, parked where nothing draws them.
    RectTransform* parked = Rect("Templates", panel, {0.5f, 0.5f}, {0, 0}, {10, 10});
    eng::ui::Image* buyFace = Look("BuyResource", parked, "skin_btn_buy");
    eng::ui::Image* equipFace = Look("EquipResource", parked, "skin_btn_equip");
    eng::GameObject* rowTemplate = BuildSkinUnitTemplate(parked);
    eng::GameObject* slots[4];
    for (int i = 0; i < 4; ++i)
        slots[i] = Rect(("Slot" + std::to_string(i)).c_str(), parked, {0.5f, 0.5f}, {0, 0}, {10, 10})->gameObject();
    parked->gameObject()->SetActive(false);

    bind->m_BindComponents = {buyFace, equipFace, maskButton, close,       content,  layout,   money,
                              costNode->gameObject(), cost, preview,   buy,      buyImage, rowTemplate,
                              slots[0], slots[1],  slots[2],   slots[3]};
}

}  // namespace

void RegisterHandBookPanelTemplate() {
    eng::Resources::RegisterTemplate(Ostrelle::UI::UIManager::PanelName<UIHandBookPanel>(), BuildHandBookPanel);
}

void RegisterSkinPanelTemplate() {
    eng::Resources::RegisterTemplate(Ostrelle::UI::UIManager::PanelName<UISkinPanel>(), BuildSkinPanel);
}

void RegisterBookPanelTemplates() {
    if (!eng::Resources::HasTemplate(Ostrelle::UI::UIManager::PanelName<UIHandBookPanel>()))
        RegisterHandBookPanelTemplate();
    if (!eng::Resources::HasTemplate(Ostrelle::UI::UIManager::PanelName<UISkinPanel>())) RegisterSkinPanelTemplate();
}

}  // namespace BookPanelsContent
