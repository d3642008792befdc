#pragma once
// The fish handbook: the chests with their catch thresholds over a bar towards the last one
// and the total of catches, and one card per kind of fish, lowest rarity first, showing the
// fish once caught and a locked card before. Holding a chest shows its reward; tapping a
// reached chest pays it once. Tapping a card opens the fish's detail view, which keeps
// name, description and picture hidden until that fish is caught. The HUD stays as it is
// while the handbook is open.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/arch/Architecture.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneEvent.h"
#include "engine/ui/Text.h"
#include "game/ui/BindTable.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIRarity.h"

class FishHandBook;
class FishItem;
class HandBookBox;
class HandBookModel;
struct BoxInfo;

// What the panel's template binds, one field per entry (or run of entries), in entry order.
struct UIHandBookPanelEntries {
    eng::Ref<eng::ui::Image> BoxNormalImage;
    eng::Ref<eng::ui::Image> BoxOpenImage;
    eng::Ref<eng::ui::Image> BoxLockedImage;
    eng::Ref<eng::ui::Image> StarNormalImage;
    eng::Ref<eng::ui::Image> StarLockedImage;
    eng::Ref<eng::ui::Button> UIMaskButton;
    eng::Ref<eng::ui::Text> FishCountText;
    eng::Ref<eng::ui::Image> ProgressImage;
    eng::Ref<eng::ui::RectTransform> BoxGroupRectTransform;
    eng::Ref<eng::ui::RectTransform> FishContentRectTransform;
    eng::Ref<eng::ui::Button> CloseButton;
    eng::Ref<eng::GameObject> RewardInfoGameObject;
    eng::Ref<eng::ui::Text> RewardNumText;
    eng::Ref<eng::GameObject> PanelDetailGameObject;
    eng::Ref<eng::ui::Button> D_MaskButton;
    eng::Ref<eng::ui::Image> D_DisPlayImage;
    eng::Ref<eng::ui::Button> D_CloseButton;
    eng::Ref<eng::ui::Text> D_DescText;
    eng::Ref<eng::ui::Text> D_FishNameText;
    eng::Ref<UIRarity> D_RarityUIRarity;
    eng::Ref<eng::GameObject> FishCardPrefabGameObject;
    eng::Ref<eng::GameObject> Box_PrefabGameObject;

    static constexpr auto kTable = CodeBind::MakeBindTable(
        &UIHandBookPanelEntries::BoxNormalImage, &UIHandBookPanelEntries::BoxOpenImage,
        &UIHandBookPanelEntries::BoxLockedImage, &UIHandBookPanelEntries::StarNormalImage,
        &UIHandBookPanelEntries::StarLockedImage, &UIHandBookPanelEntries::UIMaskButton,
        &UIHandBookPanelEntries::FishCountText, &UIHandBookPanelEntries::ProgressImage,
        &UIHandBookPanelEntries::BoxGroupRectTransform, &UIHandBookPanelEntries::FishContentRectTransform,
        &UIHandBookPanelEntries::CloseButton, &UIHandBookPanelEntries::RewardInfoGameObject,
        &UIHandBookPanelEntries::RewardNumText, &UIHandBookPanelEntries::PanelDetailGameObject,
        &UIHandBookPanelEntries::D_MaskButton, &UIHandBookPanelEntries::D_DisPlayImage,
        &UIHandBookPanelEntries::D_CloseButton, &UIHandBookPanelEntries::D_DescText,
        &UIHandBookPanelEntries::D_FishNameText, &UIHandBookPanelEntries::D_RarityUIRarity,
        &UIHandBookPanelEntries::FishCardPrefabGameObject, &UIHandBookPanelEntries::Box_PrefabGameObject);
};

class UIHandBookPanel : public Ostrelle::UI::UIBase, public CodeBind::TableBind<UIHandBookPanelEntries> {
public:
    // How far above the held chest the reward box sits.
    static constexpr float kRewardRaise = 83;

    UIHandBookPanel() = default;
    ~UIHandBookPanel() override;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    eng::arch::IArchitecture* GetArchitecture() const;

    // The two data assets, loaded on first use; the container's handbook model.
    const std::shared_ptr<HandBookBox>& BoxData();
    const std::shared_ptr<FishHandBook>& FishData();
    ::HandBookModel* HandBookModel() const;

    // The kinds of fish in card order, fixed when the panel wakes.
    const std::vector<std::shared_ptr<FishItem>>& OrderedFishItems() const { return orderedFishItems; }

    eng::ui::Image* BoxNormalImage() const { return Bound().BoxNormalImage.Get(); }
    eng::ui::Image* BoxOpenImage() const { return Bound().BoxOpenImage.Get(); }
    eng::ui::Image* BoxLockedImage() const { return Bound().BoxLockedImage.Get(); }
    eng::ui::Image* StarNormalImage() const { return Bound().StarNormalImage.Get(); }
    eng::ui::Image* StarLockedImage() const { return Bound().StarLockedImage.Get(); }
    eng::ui::Button* UIMaskButton() const { return Bound().UIMaskButton.Get(); }
    eng::ui::Text* FishCountText() const { return Bound().FishCountText.Get(); }
    eng::ui::Image* ProgressImage() const { return Bound().ProgressImage.Get(); }
    eng::ui::RectTransform* BoxGroupRectTransform() const { return Bound().BoxGroupRectTransform.Get(); }
    eng::ui::RectTransform* FishContentRectTransform() const { return Bound().FishContentRectTransform.Get(); }
    eng::ui::Button* CloseButton() const { return Bound().CloseButton.Get(); }
    eng::GameObject* RewardInfoGameObject() const { return Bound().RewardInfoGameObject.Get(); }
    eng::ui::Text* RewardNumText() const { return Bound().RewardNumText.Get(); }
    eng::GameObject* PanelDetailGameObject() const { return Bound().PanelDetailGameObject.Get(); }
    eng::ui::Button* D_MaskButton() const { return Bound().D_MaskButton.Get(); }
    eng::ui::Image* D_DisPlayImage() const { return Bound().D_DisPlayImage.Get(); }
    eng::ui::Button* D_CloseButton() const { return Bound().D_CloseButton.Get(); }
    eng::ui::Text* D_DescText() const { return Bound().D_DescText.Get(); }
    eng::ui::Text* D_FishNameText() const { return Bound().D_FishNameText.Get(); }
    UIRarity* D_RarityUIRarity() const { return Bound().D_RarityUIRarity.Get(); }
    eng::GameObject* FishCardPrefabGameObject() const { return Bound().FishCardPrefabGameObject.Get(); }
    eng::GameObject* Box_PrefabGameObject() const { return Bound().Box_PrefabGameObject.Get(); }

private:
    void RefreshUI();
    void InitBox();
    eng::Task InitFish();
    void ShowReward(eng::ui::RectTransform* chest, int rewardMoney);
    void HideReward();
    void Claim(eng::ui::Image* chestImage, BoxInfo box);
    void OpenDetail(std::shared_ptr<FishItem> fish, bool caught);

    std::shared_ptr<HandBookBox> _Box;
    std::shared_ptr<FishHandBook> _FishHandBook;
    std::vector<std::shared_ptr<FishItem>> orderedFishItems;
    eng::CancellationTokenSource cts;

    // The detail view's hide actions, replaced at every opening.
    eng::ui::SceneEvent<>::Handle mDetailCloseAction;
    eng::ui::SceneEvent<>::Handle mDetailMaskAction;
    // Chests and cards keep their actions after the panel goes (their objects go at the end
    // of the frame): the actions hold this only weakly and do nothing once it is gone.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
