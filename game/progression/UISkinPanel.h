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
#include "game/ui/ICSCodeBind.h"
#include "game/ui/UIBase.h"

class MoneyModel;
class SkinPanelModel;
class SkinUnit;

class UISkinPanel : public Ostrelle::UI::UIBase, public CodeBind::ICSCodeBind {
public:
    // Entries of the template's binding list, in order (the last four form one array).
    static constexpr size_t kBindCount = 17;

    UISkinPanel() = default;
    ~UISkinPanel() override;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    CodeBind::CSCodeBindMono* Mono() const override { return mono_.Get(); }
    eng::Transform* Transform() const override { return transform_.Get(); }
    void InitBind(CodeBind::CSCodeBindMono* csCodeBindMono) override;
    void ClearBind() override;

    eng::arch::IArchitecture* GetArchitecture() const;

    // Rebuilds the rows from the skin table and the ownership records.
    void InitSkinPanel();

    const std::vector<eng::Ref<SkinUnit>>& SkinUnits() const { return mSkinUnits; }

    eng::ui::Image* BuyResourceImage() const { return BuyResourceImage_.Get(); }
    eng::ui::Image* EquipResourceImage() const { return EquipResourceImage_.Get(); }
    eng::ui::Button* UIMaskButton() const { return UIMaskButton_.Get(); }
    eng::ui::Button* CloseButton() const { return CloseButton_.Get(); }
    eng::ui::RectTransform* ContentRectTransform() const { return ContentRectTransform_.Get(); }
    eng::ui::HorizontalLayoutGroup* ContentHorizontalLayoutGroup() const { return ContentHorizontalLayoutGroup_.Get(); }
    eng::ui::Text* MoneyText() const { return MoneyText_.Get(); }
    eng::GameObject* CostNodeGameObject() const { return CostNodeGameObject_.Get(); }
    eng::ui::Text* CostText() const { return CostText_.Get(); }
    eng::ui::Image* SkinDisplayImage() const { return SkinDisplayImage_.Get(); }
    eng::ui::Button* BuyButton() const { return BuyButton_.Get(); }
    eng::ui::Image* BuyImage() const { return BuyImage_.Get(); }
    eng::GameObject* SkinUnitPrefabGameObject() const { return SkinUnitPrefabGameObject_.Get(); }
    const std::array<eng::Ref<eng::GameObject>, 4>& SkinUnitPrefabGameObjectArray() const {
        return SkinUnitPrefabGameObjectArray_;
    }

private:
    void Select(SkinUnit* unit, const SkinUnitModel& skin);

    eng::Ref<CodeBind::CSCodeBindMono> mono_;
    eng::Ref<eng::Transform> transform_;
    eng::Ref<eng::ui::Image> BuyResourceImage_;
    eng::Ref<eng::ui::Image> EquipResourceImage_;
    eng::Ref<eng::ui::Button> UIMaskButton_;
    eng::Ref<eng::ui::Button> CloseButton_;
    eng::Ref<eng::ui::RectTransform> ContentRectTransform_;
    eng::Ref<eng::ui::HorizontalLayoutGroup> ContentHorizontalLayoutGroup_;
    eng::Ref<eng::ui::Text> MoneyText_;
    eng::Ref<eng::GameObject> CostNodeGameObject_;
    eng::Ref<eng::ui::Text> CostText_;
    eng::Ref<eng::ui::Image> SkinDisplayImage_;
    eng::Ref<eng::ui::Button> BuyButton_;
    eng::Ref<eng::ui::Image> BuyImage_;
    eng::Ref<eng::GameObject> SkinUnitPrefabGameObject_;
    std::array<eng::Ref<eng::GameObject>, 4> SkinUnitPrefabGameObjectArray_;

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
