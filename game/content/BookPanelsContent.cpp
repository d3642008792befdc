/*
 * Builds the widget trees of two panels, the fish handbook and the skin panel, and registers each
 * builder as a resource template under its panel's name. Both builders take the same path: a
 * titled window from UIContent, the visible parts, then an inactive holder with looks and
 * templates. Last, the pointers gathered on the way are recorded in the skeleton's bind object, so
 * a widget must exist before that call. The detail view, the reward box, the cost box and the buy
 * button start switched off.
 */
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

using namespace WidgetLayout;

// The panels sit on the panel root, which spans the 540 x 960 frame the UI root scales from.
constexpr eng::Vec2 kWindowSize{500, 820};

// A picture whose sprite is only a look the panel copies; parked with the templates.
eng::ui::Image* Look(const char* name, eng::Transform* parent, const std::string& sprite) {
    return Decoration(Rect(name, parent, {0.5f, 0.5f}, {0, 0}, {40, 40}), sprite);
}

// ---- Fish handbook ----

constexpr const char* kStar = "book_star";
constexpr const char* kStarLocked = "book_star_locked";

eng::GameObject* BuildChestTemplate(eng::Transform* parent) {
    RectTransform* chest = Rect(kChestTemplate, parent, {0.5f, 0.5f}, {0, 0}, {84, 84});
    Picture(chest, "book_chest");
    chest->gameObject()->AddComponent<ClickAndPressButton>();
    chest->gameObject()->AddComponent<eng::ui::Button>();
    Label(Rect("NeedFishCount", chest, {0.5f, 0}, {0, -14}, {90, 26}), "0", 20);
    chest->gameObject()->SetActive(false);  // each chest is switched on when it is made
    return chest->gameObject();
}

// A card is used as the template has it: active, parked under the inactive holder.
eng::GameObject* BuildFishCardTemplate(eng::Transform* parent) {
    RectTransform* card = Rect(kFishCardTemplate, parent, {0.5f, 0.5f}, {0, 0}, {140, 210});
    Picture(card, "book_card");
    card->gameObject()->AddComponent<eng::ui::Button>();
    eng::ui::Image* display = Decoration(Rect("MiniDisPlay", card, {0.5f, 0.5f}, {0, 22}, {124, 120}), "");
    // Fits sprites of any shape into the 124 x 120 area without stretching them.
    display->preserveAspect = true;
    RectTransform* locked = Rect("Locked", card, {0.5f, 0.5f}, {0, 22}, {124, 120});
    Decoration(Rect("Lock", locked, {0.5f, 0.5f}, {0, 14}, {64, 64}), "book_lock");
    Label(Rect("Unknown", locked, {0.5f, 0.5f}, {0, -42}, {120, 30}), "???", 24);
    UIRarity* stars = UIContent::BuildRarityRow(card, "Rarity", kStar, kStarLocked);
    // The cast is unchecked and needs BuildRarityRow to put its UIRarity on an object with a
    // RectTransform.
    auto* row = static_cast<RectTransform*>(stars->transform());
    // Anchored to the bottom middle, the row's pivot sits 28 units above the card's lower edge.
    // The scale of 0.75 applies to the row as a whole, so the gaps between stars shrink with the
    // stars.
    row->SetAnchors({0.5f, 0}, {0.5f, 0});
    row->SetAnchoredPosition({0, 28});
    row->SetLocalScale({0.75f, 0.75f, 1});
    return card->gameObject();
}

// Fills the titled window from top to bottom (chests, progress bar, count, card grid), then adds
// the detail view and the parked templates, and records the widgets the panel works with.
void BuildHandBookPanel(eng::GameObject* root) {
    const UIContent::PanelWindow skeleton = UIContent::BuildTitledPanelWindow(root, kWindowSize, "鱼类图鉴");
    eng::Transform* panel = skeleton.panel;
    RectTransform* window = skeleton.window;
    eng::ui::Button* close = skeleton.closeButton;

    // The chests spread evenly along their row.
    RectTransform* boxGroup = Rect("BoxGroup", window, {0.5f, 1}, {0, -130}, {440, 90});
    // Spacing is 0 because the forced expansion shares out the row's spare width itself.
    WidgetLayout::Row(boxGroup, 0, eng::TextAnchor::MiddleCenter)->childForceExpandWidth = true;

    RectTransform* bar = Rect("ProgressBar", window, {0.5f, 1}, {0, -212}, {400, 24});
    Decoration(bar, "book_bar_bg");
    eng::ui::Image* progress = Decoration(Stretch("ProgressImage", bar), "book_bar_fill");
    // Filled makes the fill amount count: the sprite is cut off horizontally at that share of the
    // bar, so 0.25 shows 100 of its 400 units.
    progress->type = eng::ui::ImageType::Filled;
    progress->fillMethod = eng::ui::FillMethod::Horizontal;
    progress->SetFillAmount(0);

    RectTransform* count = Rect("FishCount", window, {0.5f, 1}, {0, -252}, {240, 40});
    Label(Rect("Label", count, {0, 0.5f}, {60, 0}, {120, 36}), "捕获数量", 22);
    eng::ui::Text* countText =
        Label(Rect("FishCountText", count, {1, 0.5f}, {-50, 0}, {100, 36}), "0", 26, eng::TextAnchor::MiddleLeft);

    RectTransform* content = Rect("FishContent", window, {0.5f, 1}, {0, -290}, {450, 445}, {0.5f, 1});
    auto* grid = content->gameObject()->AddComponent<CardGridLayout>();
    // Three cards of 140 and two gaps of 15 make 450, just the width of FishContent; two rows take
    // 2 x 210 + 15 = 435 of its 445 height. Change cell size, spacing or columns together with
    // that size.
    grid->cellSize = {140, 210};
    grid->spacing = {15, 15};
    grid->columns = 3;

    // The reward box, shown above a held chest.
    RectTransform* reward = Rect("RewardInfo", window, {0.5f, 0.5f}, {0, 0}, {150, 70});
    Decoration(reward, "book_bubble");
    Decoration(Rect("Coin", reward, {0, 0.5f}, {32, 5}, {34, 34}), "coin");
    eng::ui::Text* rewardText =
        Label(Rect("RewardNumText", reward, {0, 0.5f}, {95, 5}, {90, 40}), "0", 26, eng::TextAnchor::MiddleLeft);
    reward->gameObject()->SetActive(false);

    // The detail view of one kind of fish, over the window.
    RectTransform* detail = Stretch("PanelDetail", panel);
    RectTransform* detailMask = Stretch("D_Mask", detail);
    eng::ui::Image* dim = Picture(detailMask, "white");
    dim->color = {0, 0, 0, 0.5f};
    auto* detailMaskButton = detailMask->gameObject()->AddComponent<eng::ui::Button>();
    // A colour transition would tint the mask at every press; None keeps the dimming steady.
    detailMaskButton->transition = eng::ui::Transition::None;
    // Added after the mask, so it lies above it and is not dimmed.
    RectTransform* detailWindow = Rect("D_Window", detail, {0.5f, 0.5f}, {0, 0}, {420, 560});
    Picture(detailWindow, "shop_panel_bg");
    eng::ui::Image* detailImage = Decoration(Rect("D_DisPlayImage", detailWindow, {0.5f, 1}, {0, -150}, {300, 200}), "");
    detailImage->preserveAspect = true;
    eng::ui::Text* detailName = Label(Rect("D_FishNameText", detailWindow, {0.5f, 1}, {0, -282}, {380, 44}), "", 30);
    UIRarity* detailStars = UIContent::BuildRarityRow(detailWindow, "D_Rarity", kStar, kStarLocked);
    auto* starsRect = static_cast<RectTransform*>(detailStars->transform());
    starsRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    starsRect->SetAnchoredPosition({0, -330});
    eng::ui::Text* detailDesc = Label(Rect("D_DescText", detailWindow, {0.5f, 1}, {0, -430}, {370, 140}), "", 22);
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
    // Switched on itself but hidden by its parent, the card yields copies that show as soon as
    // they sit under an active parent.
    eng::GameObject* cardTemplate = BuildFishCardTemplate(parked);
    eng::GameObject* chestTemplate = BuildChestTemplate(parked);
    parked->gameObject()->SetActive(false);

    // Designated initialisers must follow the order in which UIHandBookPanelEntries declares its
    // fields, or the code does not compile. A pointer left out does compile and simply keeps its
    // default, so check this list when a field is added.
    CodeBind::RecordEntries(*skeleton.bind, UIHandBookPanelEntries{
        .BoxNormalImage = boxNormal,
        .BoxOpenImage = boxOpen,
        .BoxLockedImage = boxLocked,
        .StarNormalImage = starNormal,
        .StarLockedImage = starLocked,
        .UIMaskButton = skeleton.maskButton,
        .FishCountText = countText,
        .ProgressImage = progress,
        .BoxGroupRectTransform = boxGroup,
        .FishContentRectTransform = content,
        .CloseButton = close,
        .RewardInfoGameObject = reward->gameObject(),
        .RewardNumText = rewardText,
        .PanelDetailGameObject = detail->gameObject(),
        .D_MaskButton = detailMaskButton,
        .D_DisPlayImage = detailImage,
        .D_CloseButton = detailClose,
        .D_DescText = detailDesc,
        .D_FishNameText = detailName,
        .D_RarityUIRarity = detailStars,
        .FishCardPrefabGameObject = cardTemplate,
        .Box_PrefabGameObject = chestTemplate,
    });
}

// ---- Skins ----

// A row is used switched on; the template is parked with its frame hidden and its lock shown.
eng::GameObject* BuildSkinUnitTemplate(eng::Transform* parent) {
    // SkinUnit holds direct pointers to the row's parts, so code using a row need not look its
    // children up by name; a part that such code needs must be assigned to its field here.
    RectTransform* row = Rect(kSkinUnitTemplate, parent, {0.5f, 0.5f}, {0, 0}, {110, 150});
    Picture(row, "skin_row_bg");
    auto* unit = row->gameObject()->AddComponent<SkinUnit>();
    unit->Button = row->gameObject()->AddComponent<eng::ui::Button>();
    unit->Image = Decoration(Rect("Image", row, {0.5f, 0.5f}, {0, 22}, {84, 96}), "");
    unit->Image->preserveAspect = true;
    unit->Name = Label(Rect("Name", row, {0.5f, 0}, {0, 34}, {106, 24}), "", 18);
    unit->Cost = Label(Rect("Cost", row, {0.5f, 0}, {0, 13}, {106, 20}), "0", 15);
    unit->LockImage = Decoration(Rect("Lock", row, {1, 1}, {-20, -20}, {34, 34}), "book_lock");
    // Made last and stretched over the whole row, so the border lies on top of the other parts.
    unit->BorderImage = Decoration(Stretch("Border", row), "skin_row_border");
    unit->BorderImage->gameObject()->SetActive(false);
    row->gameObject()->SetActive(false);
    return row->gameObject();
}

// Follows the handbook's path, with a single row of skins in place of the grid and a large preview
// above it.
void BuildSkinPanel(eng::GameObject* root) {
    const UIContent::PanelWindow skeleton = UIContent::BuildTitledPanelWindow(root, kWindowSize, "皮肤");
    eng::Transform* panel = skeleton.panel;
    RectTransform* window = skeleton.window;
    eng::ui::Button* close = skeleton.closeButton;

    RectTransform* moneyBox = Rect("Money", window, {0, 1}, {110, -100}, {180, 45});
    Decoration(Rect("Coin", moneyBox, {0, 0.5f}, {22, 0}, {34, 34}), "coin");
    eng::ui::Text* money =
        Label(Rect("MoneyText", moneyBox, {0, 0.5f}, {112, 0}, {130, 40}), "0", 24, eng::TextAnchor::MiddleLeft);

    Decoration(Rect("PreviewFrame", window, {0.5f, 1}, {0, -290}, {300, 300}), "skin_preview_frame");
    // Shares the frame's centre; 230 x 270 inside 300 x 300 leaves 35 units free at each side and
    // 15 above and below.
    eng::ui::Image* preview = Decoration(Rect("SkinDisplayImage", window, {0.5f, 1}, {0, -290}, {230, 270}), "");
    preview->preserveAspect = true;

    RectTransform* content = Rect("Content", window, {0.5f, 1}, {0, -540}, {480, 160});
    // Four skin rows of 110 with gaps of 6 take 4 x 110 + 3 x 6 = 458 of the 480 width; a fifth
    // would need 574.
    eng::ui::HorizontalLayoutGroup* layout = WidgetLayout::Row(content, 6, eng::TextAnchor::MiddleCenter);

    RectTransform* costNode = Rect("CostNode", window, {0.5f, 0}, {0, 165}, {240, 56});
    Decoration(costNode, "skin_cost_box");
    eng::ui::Text* cost = Label(Rect("CostText", costNode, {0.5f, 0.5f}, {0, 0}, {220, 44}), "", 24);
    costNode->gameObject()->SetActive(false);

    eng::ui::Button* buy = PictureButton("BuyButton", window, "skin_btn_buy", {0.5f, 0}, {0, 80}, {200, 66});
    // The button's own picture, which must sit on the same object for GetComponent to find it. It
    // is recorded so that its face can be swapped for one of the two looks below.
    auto* buyImage = buy->GetComponent<eng::ui::Image>();
    Label(Rect("Label", buy->transform(), {0.5f, 0.5f}, {0, 0}, {190, 56}), "购买", 28, eng::TextAnchor::MiddleCenter,
          eng::Color::white());
    buy->gameObject()->SetActive(false);

    // Looks and templates, parked where nothing draws them.
    RectTransform* parked = Rect("Templates", panel, {0.5f, 0.5f}, {0, 0}, {10, 10});
    eng::ui::Image* buyFace = Look("BuyResource", parked, "skin_btn_buy");
    eng::ui::Image* equipFace = Look("EquipResource", parked, "skin_btn_equip");
    eng::GameObject* rowTemplate = BuildSkinUnitTemplate(parked);
    eng::GameObject* slots[4];
    // Fills all four elements, which hold no valid pointers until then. The temporary string
    // behind c_str() lives until the whole statement ends, so the name stays valid throughout the
    // call.
    for (int i = 0; i < 4; ++i)
        slots[i] = Rect(("Slot" + std::to_string(i)).c_str(), parked, {0.5f, 0.5f}, {0, 0}, {10, 10})->gameObject();
    parked->gameObject()->SetActive(false);

    CodeBind::RecordEntries(*skeleton.bind, UISkinPanelEntries{
        .BuyResourceImage = buyFace,
        .EquipResourceImage = equipFace,
        .UIMaskButton = skeleton.maskButton,
        .CloseButton = close,
        .ContentRectTransform = content,
        .ContentHorizontalLayoutGroup = layout,
        .MoneyText = money,
        .CostNodeGameObject = costNode->gameObject(),
        .CostText = cost,
        .SkinDisplayImage = preview,
        .BuyButton = buy,
        .BuyImage = buyImage,
        .SkinUnitPrefabGameObject = rowTemplate,
        .SkinUnitPrefabGameObjectArray = {slots[0], slots[1], slots[2], slots[3]},
    });
}

}  // namespace

void RegisterHandBookPanelTemplate() {
    eng::Resources::RegisterTemplate(Ostrelle::UI::UIManager::PanelName<UIHandBookPanel>(), BuildHandBookPanel);
}

void RegisterSkinPanelTemplate() {
    eng::Resources::RegisterTemplate(Ostrelle::UI::UIManager::PanelName<UISkinPanel>(), BuildSkinPanel);
}

// Checks each panel on its own, so a template registered earlier is kept and a second call
// replaces nothing. The two functions above register without that check.
void RegisterBookPanelTemplates() {
    if (!eng::Resources::HasTemplate(Ostrelle::UI::UIManager::PanelName<UIHandBookPanel>()))
        RegisterHandBookPanelTemplate();
    if (!eng::Resources::HasTemplate(Ostrelle::UI::UIManager::PanelName<UISkinPanel>())) RegisterSkinPanelTemplate();
}

}  // namespace BookPanelsContent
