#pragma once
// The skin shop: a row of skin cards, a large preview, the money, a price box and one button
// that buys or equips the selected skin. Tapping a card selects it, frames it and previews
// it; the button then shows its buy face and the price for a skin not owned, its equip face
// for one owned, and stays hidden for the skin already equipped. Building the rows records
// every free skin as owned and, while none is equipped, equips the first free one. While the
// panel is shown the HUD hides.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/arch/Architecture.h"
#include "engine/arch/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/SkinSO.h"
#include "game/ui/BindTable.h"
#include "game/ui/UIBase.h"

class MoneyModel;
class SkinPanelModel;
class SkinUnit;

// What the panel's template binds, one field per entry (or run of entries), in entry order.
struct UISkinPanelEntries {
    eng::Ref<eng::ui::Image> BuyResourceImage;
    eng::Ref<eng::ui::Image> EquipResourceImage;
    eng::Ref<eng::ui::Button> UIMaskButton;
    eng::Ref<eng::ui::Button> CloseButton;
    eng::Ref<eng::ui::RectTransform> ContentRectTransform;
    eng::Ref<eng::ui::HorizontalLayoutGroup> ContentHorizontalLayoutGroup;
    eng::Ref<eng::ui::Text> MoneyText;
    eng::Ref<eng::GameObject> CostNodeGameObject;
    eng::Ref<eng::ui::Text> CostText;
    eng::Ref<eng::ui::Image> SkinDisplayImage;
    eng::Ref<eng::ui::Button> BuyButton;
    eng::Ref<eng::ui::Image> BuyImage;
    eng::Ref<eng::GameObject> SkinUnitPrefabGameObject;
    std::array<eng::Ref<eng::GameObject>, 4> SkinUnitPrefabGameObjectArray;

    static constexpr auto kTable = CodeBind::MakeBindTable(
        &UISkinPanelEntries::BuyResourceImage, &UISkinPanelEntries::EquipResourceImage,
        &UISkinPanelEntries::UIMaskButton, &UISkinPanelEntries::CloseButton, &UISkinPanelEntries::ContentRectTransform,
        &UISkinPanelEntries::ContentHorizontalLayoutGroup, &UISkinPanelEntries::MoneyText,
        &UISkinPanelEntries::CostNodeGameObject, &UISkinPanelEntries::CostText, &UISkinPanelEntries::SkinDisplayImage,
        &UISkinPanelEntries::BuyButton, &UISkinPanelEntries::BuyImage, &UISkinPanelEntries::SkinUnitPrefabGameObject,
        &UISkinPanelEntries::SkinUnitPrefabGameObjectArray);
};

class UISkinPanel : public Ostrelle::UI::UIBase, public CodeBind::TableBind<UISkinPanelEntries> {
public:
    UISkinPanel() = default;
    ~UISkinPanel() override;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    eng::arch::IArchitecture* GetArchitecture() const;

    // Rebuilds the rows from the skin table and the ownership records.
    void InitSkinPanel();

    const std::vector<eng::Ref<SkinUnit>>& SkinUnits() const { return mSkinUnits; }

    eng::ui::Image* BuyResourceImage() const { return Bound().BuyResourceImage.Get(); }
    eng::ui::Image* EquipResourceImage() const { return Bound().EquipResourceImage.Get(); }
    eng::ui::Button* UIMaskButton() const { return Bound().UIMaskButton.Get(); }
    eng::ui::Button* CloseButton() const { return Bound().CloseButton.Get(); }
    eng::ui::RectTransform* ContentRectTransform() const { return Bound().ContentRectTransform.Get(); }
    eng::ui::HorizontalLayoutGroup* ContentHorizontalLayoutGroup() const { return Bound().ContentHorizontalLayoutGroup.Get(); }
    eng::ui::Text* MoneyText() const { return Bound().MoneyText.Get(); }
    eng::GameObject* CostNodeGameObject() const { return Bound().CostNodeGameObject.Get(); }
    eng::ui::Text* CostText() const { return Bound().CostText.Get(); }
    eng::ui::Image* SkinDisplayImage() const { return Bound().SkinDisplayImage.Get(); }
    eng::ui::Button* BuyButton() const { return Bound().BuyButton.Get(); }
    eng::ui::Image* BuyImage() const { return Bound().BuyImage.Get(); }
    eng::GameObject* SkinUnitPrefabGameObject() const { return Bound().SkinUnitPrefabGameObject.Get(); }
    const std::array<eng::Ref<eng::GameObject>, 4>& SkinUnitPrefabGameObjectArray() const {
        return Bound().SkinUnitPrefabGameObjectArray;
    }

private:
    void Select(SkinUnit* unit, const SkinUnitModel& skin);

    SkinPanelModel* mSkinPanelModel = nullptr;
    MoneyModel* mMoneyModel = nullptr;
    std::vector<eng::Ref<SkinUnit>> mSkinUnits;
    // The money and rebuild listeners close over this panel, which may be freed before its
    // object is (the object goes at the end of the frame): they are removed on both.
    eng::arch::UnRegisterHandle mMoneyListener;
    eng::arch::UnRegisterHandle mBuySkinListener;
    // The rows' select actions hold this only weakly, for the same reason.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
