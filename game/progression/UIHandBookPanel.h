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
#include "game/ui/ICSCodeBind.h"
#include "game/ui/UIBase.h"

class FishHandBook;
class FishItem;
class HandBookBox;
class HandBookModel;
class UIRarity;
struct BoxInfo;

class UIHandBookPanel : public Ostrelle::UI::UIBase, public CodeBind::ICSCodeBind {
public:
    // Entries of the template's binding list, in order.
    static constexpr size_t kBindCount = 22;
    // How far above the held chest the reward box sits.
    static constexpr float kRewardRaise = 83;

    UIHandBookPanel() = default;
    ~UIHandBookPanel() override;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    CodeBind::CSCodeBindMono* Mono() const override { return mono_.Get(); }
    eng::Transform* Transform() const override { return transform_.Get(); }
    void InitBind(CodeBind::CSCodeBindMono* csCodeBindMono) override;
    void ClearBind() override;

    eng::arch::IArchitecture* GetArchitecture() const;

    // The two data assets, loaded on first use; the container's handbook model.
    const std::shared_ptr<HandBookBox>& BoxData();
    const std::shared_ptr<FishHandBook>& FishData();
    ::HandBookModel* HandBookModel() const;

    // The kinds of fish in card order, fixed when the panel wakes.
    const std::vector<std::shared_ptr<FishItem>>& OrderedFishItems() const { return orderedFishItems; }

    eng::ui::Image* BoxNormalImage() const { return BoxNormalImage_.Get(); }
    eng::ui::Image* BoxOpenImage() const { return BoxOpenImage_.Get(); }
    eng::ui::Image* BoxLockedImage() const { return BoxLockedImage_.Get(); }
    eng::ui::Image* StarNormalImage() const { return StarNormalImage_.Get(); }
    eng::ui::Image* StarLockedImage() const { return StarLockedImage_.Get(); }
    eng::ui::Button* UIMaskButton() const { return UIMaskButton_.Get(); }
    eng::ui::Text* FishCountText() const { return FishCountText_.Get(); }
    eng::ui::Image* ProgressImage() const { return ProgressImage_.Get(); }
    eng::ui::RectTransform* BoxGroupRectTransform() const { return BoxGroupRectTransform_.Get(); }
    eng::ui::RectTransform* FishContentRectTransform() const { return FishContentRectTransform_.Get(); }
    eng::ui::Button* CloseButton() const { return CloseButton_.Get(); }
    eng::GameObject* RewardInfoGameObject() const { return RewardInfoGameObject_.Get(); }
    eng::ui::Text* RewardNumText() const { return RewardNumText_.Get(); }
    eng::GameObject* PanelDetailGameObject() const { return PanelDetailGameObject_.Get(); }
    eng::ui::Button* D_MaskButton() const { return D_MaskButton_.Get(); }
    eng::ui::Image* D_DisPlayImage() const { return D_DisPlayImage_.Get(); }
    eng::ui::Button* D_CloseButton() const { return D_CloseButton_.Get(); }
    eng::ui::Text* D_DescText() const { return D_DescText_.Get(); }
    eng::ui::Text* D_FishNameText() const { return D_FishNameText_.Get(); }
    UIRarity* D_RarityUIRarity() const;
    eng::GameObject* FishCardPrefabGameObject() const { return FishCardPrefabGameObject_.Get(); }
    eng::GameObject* Box_PrefabGameObject() const { return Box_PrefabGameObject_.Get(); }

private:
    void RefreshUI();
    void InitBox();
    eng::Task InitFish();
    void ShowReward(eng::ui::RectTransform* chest, int rewardMoney);
    void HideReward();
    void Claim(eng::ui::Image* chestImage, BoxInfo box);
    void OpenDetail(std::shared_ptr<FishItem> fish, bool caught);

    eng::Ref<CodeBind::CSCodeBindMono> mono_;
    eng::Ref<eng::Transform> transform_;
    eng::Ref<eng::ui::Image> BoxNormalImage_;
    eng::Ref<eng::ui::Image> BoxOpenImage_;
    eng::Ref<eng::ui::Image> BoxLockedImage_;
    eng::Ref<eng::ui::Image> StarNormalImage_;
    eng::Ref<eng::ui::Image> StarLockedImage_;
    eng::Ref<eng::ui::Button> UIMaskButton_;
    eng::Ref<eng::ui::Text> FishCountText_;
    eng::Ref<eng::ui::Image> ProgressImage_;
    eng::Ref<eng::ui::RectTransform> BoxGroupRectTransform_;
    eng::Ref<eng::ui::RectTransform> FishContentRectTransform_;
    eng::Ref<eng::ui::Button> CloseButton_;
    eng::Ref<eng::GameObject> RewardInfoGameObject_;
    eng::Ref<eng::ui::Text> RewardNumText_;
    eng::Ref<eng::GameObject> PanelDetailGameObject_;
    eng::Ref<eng::ui::Button> D_MaskButton_;
    eng::Ref<eng::ui::Image> D_DisPlayImage_;
    eng::Ref<eng::ui::Button> D_CloseButton_;
    eng::Ref<eng::ui::Text> D_DescText_;
    eng::Ref<eng::ui::Text> D_FishNameText_;
    eng::Ref<UIRarity> D_RarityUIRarity_;
    eng::Ref<eng::GameObject> FishCardPrefabGameObject_;
    eng::Ref<eng::GameObject> Box_PrefabGameObject_;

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
