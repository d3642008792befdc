/*
 * Builds the skin cards from the skin table and the saved ownership records, and keeps the
 * preview, price and buy button in step with the tapped card. OnAwake hooks up the buttons and
 * listeners but builds no rows; InitSkinPanel does that at every show and again after each
 * BuySkinEvent. Select passes the choice on through the shared SkinPanelModel.
 */
#include "game/progression/UISkinPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/core/MoneyModel.h"
#include "game/core/SaveSystem.h"
#include "game/core/TransformEx.h"
#include "game/progression/BuySkinCommand.h"
#include "game/progression/SkinPanelModel.h"
#include "game/progression/SkinUnit.h"
#include "game/ui/CSCodeBindMono.h"
#include "game/ui/CodeBindExtension.h"
#include "game/ui/UIManager.h"

namespace {

// Switches the widget's whole object, children included; a null widget is skipped.
void Show(eng::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

}  // namespace

// The rows' actions test whether the flag still exists, not its value: their lock() fails once
// mAlive, its only lasting owner, is destroyed with the panel.
UISkinPanel::~UISkinPanel() {
    *mAlive = false;
    mMoneyListener.UnRegister();
    mBuySkinListener.UnRegister();
    RemoveAllButtonListener();
}

eng::arch::IArchitecture* UISkinPanel::GetArchitecture() const { return GameArchitecture::Interface(); }

void UISkinPanel::OnAwake() {
    UIBase::OnAwake();
    CodeBind::CodeBindExtension::InitBind(*this, gameObject.Get());

    eng::arch::IArchitecture* arch = GetArchitecture();
    mSkinPanelModel = arch->GetModel<SkinPanelModel>();
    mMoneyModel = arch->GetModel<MoneyModel>();

    auto hide = [] { Ostrelle::UI::UIManager::Instance().HidePanel<UISkinPanel>(); };
    AddButtonClickListener(CloseButton(), hide);
    AddButtonClickListener(UIMaskButton(), hide);
    // The same command serves buying and equipping and is given no skin here; Select has left the
    // choice in currentSelectedSkinID.
    AddButtonClickListener(BuyButton(), [arch] { arch->SendCommand<BuySkinCommand>(); });

    mMoneyListener = mMoneyModel->Money.RegisterWithInitValue([this](int money) {
        if (eng::ui::Text* text = MoneyText()) text->SetText(std::to_string(money));
    });
    // The rebuild discards the framed card and hides the button, so after a purchase a card must
    // be tapped again before the button returns.
    mBuySkinListener = arch->RegisterEvent<BuySkinEvent>([this](const BuySkinEvent&) { InitSkinPanel(); });
    mMoneyListener.UnRegisterWhenGameObjectDestroyed(gameObject.Get());
    mBuySkinListener.UnRegisterWhenGameObjectDestroyed(gameObject.Get());
}

void UISkinPanel::OnShow() {
    UIBase::OnShow();
    InitSkinPanel();
    GetArchitecture()->SendEvent<HideMainUIEvent>();
}

void UISkinPanel::OnHide() {
    UIBase::OnHide();
    GetArchitecture()->SendEvent<ShowMainUIEvent>();
}

void UISkinPanel::OnDestroy() {
    UIBase::OnDestroy();
    Ostrelle::UI::UIManager::Instance().DestroyPanel<UISkinPanel>();
}

void UISkinPanel::InitSkinPanel() {
    SaveSystem* save = GetArchitecture()->GetSystem<SaveSystem>();
    eng::ui::RectTransform* content = ContentRectTransform();
    TransformEx::RemoveAllChilden(content);
    // The old rows have just been removed, so the references to them go too; Select walks this
    // list.
    mSkinUnits.clear();

    Show(BuyButton(), false);
    if (eng::ui::HorizontalLayoutGroup* layout = ContentHorizontalLayoutGroup()) layout->SetEnabled(true);
    if (eng::GameObject* costNode = CostNodeGameObject()) costNode->SetActive(false);

    auto& equipped = mSkinPanelModel->currentEquipedSkinID;
    const std::weak_ptr<bool> alive = mAlive;
    for (const SkinUnitModel& skin : mSkinPanelModel->skinSO->SkinUnitModelList) {
        // Ownership is written before the lock image is set below, so a free skin shows unlocked
        // on the very first build. Equipping also precedes the preview test, so a skin equipped
        // here is previewed in the same pass.
        if (skin.isFree) {
            save->SetInt(skin.id, 1);
            // Equipped quietly: the player's look follows the buy button only.
            if (equipped.Value().empty()) equipped.SetValue(skin.id);
        }
        if (equipped.Value() == skin.id)
            if (eng::ui::Image* preview = SkinDisplayImage()) preview->sprite = skin.UIDisplay;

        // Skips only the card: the ownership and preview steps above still run for every skin when
        // the container or the template is absent.
        if (!content || !SkinUnitPrefabGameObject()) continue;
        eng::GameObject* row = eng::Instantiate(SkinUnitPrefabGameObject(), content, false);
        auto* unit = row->GetComponent<SkinUnit>();
        // Makes the copy visible even if the template itself is kept inactive.
        row->SetActive(true);
        if (!unit) continue;
        mSkinUnits.emplace_back(unit);
        if (unit->Name) unit->Name->SetText(skin.name);
        if (unit->Cost) unit->Cost->SetText(std::to_string(skin.cost));
        if (unit->Image) unit->Image->sprite = skin.sprite;
        // A skin with no record reads as 0, which means not owned and shows the lock.
        Show(unit->LockImage.Get(), save->GetInt(skin.id, 0) == 0);
        if (unit->Button) {
            // A fresh row: the template carries no action of ours.
            eng::Ref<SkinUnit> ref(unit);
            // The skin is captured by value, so the action does not depend on the table entry or
            // the loop variable; the row is held by a reference that is tested before use.
            unit->Button->onClick.AddListener([this, alive, ref, skin] {
                if (alive.lock() && ref) Select(ref.Get(), skin);
            });
        }
    }
    // Runs after the last row is added, so the layout is computed at once for the complete set.
    if (content) eng::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

void UISkinPanel::Select(SkinUnit* unit, const SkinUnitModel& skin) {
    eng::Log::Info("点击了{}", eng::SafeLogText(skin.name));
    // Every frame is cleared before the chosen one is set; the chosen unit is in this list too, so
    // the reverse order would leave no card framed.
    for (const auto& row : mSkinUnits)
        if (row) Show(row->BorderImage.Get(), false);
    Show(unit->BorderImage.Get(), true);
    mSkinPanelModel->currentSelectedSkinID = skin.id;

    SaveSystem* save = GetArchitecture()->GetSystem<SaveSystem>();
    const bool owned = save->GetInt(skin.id, 0) != 0;
    eng::ui::Image* face = owned ? EquipResourceImage() : BuyResourceImage();
    if (eng::ui::Image* buyImage = BuyImage()) buyImage->sprite = face ? face->sprite : std::string();
    // The face's picture and the word on it say the same.
    if (eng::ui::Button* button = BuyButton())
        if (auto* word = button->GetComponentInChildren<eng::ui::Text>(true)) word->SetText(owned ? "装备" : "购买");
    // For an owned skin the price box is hidden and its text left as it was; for one costing 300
    // the box shows "花费:300".
    if (eng::GameObject* costNode = CostNodeGameObject()) costNode->SetActive(!owned);
    if (!owned)
        if (eng::ui::Text* cost = CostText()) cost->SetText("花费:" + std::to_string(skin.cost));

    const std::string& equipped = mSkinPanelModel->currentEquipedSkinID.Value();
    eng::Log::Info("{}", equipped);
    eng::Log::Info("{}", mSkinPanelModel->currentSelectedSkinID);
    if (eng::ui::Image* preview = SkinDisplayImage()) preview->sprite = skin.UIDisplay;
    // Compares with the selection stored above, so the button stays hidden when the tapped skin is
    // the one already equipped.
    Show(BuyButton(), equipped != mSkinPanelModel->currentSelectedSkinID);
}
