/*
 * Shows the handbook: a row of reward chests, a progress bar and a card for each fish. Awake binds
 * the widgets and sorts the fish; each show then rebuilds the chests at once and adds the cards
 * one by one in a cancellable coroutine. Chests and cards get callbacks that lead to the reward
 * hint, the claim or the detail view. Those callbacks can outlive the panel, so they hold a weak
 * reference to mAlive and test it before they touch the panel.
 */
#include "game/progression/UIHandBookPanel.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/async/Awaitables.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/Events.h"
#include "game/core/FishItem.h"
#include "game/core/GameArchitecture.h"
#include "game/core/MoneyModel.h"
#include "game/core/SaveSystem.h"
#include "game/core/TransformEx.h"
#include "game/progression/FishHandBook.h"
#include "game/progression/HandBookBox.h"
#include "game/progression/HandBookModel.h"
#include "game/ui/CSCodeBindMono.h"
#include "game/ui/ClickAndPressButton.h"
#include "game/ui/CodeBindExtension.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIRarity.h"

namespace {

// Waited before the first card and after each one, so the cards appear in turn: the 20th comes
// about two seconds after the show.
constexpr std::chrono::milliseconds kCardStep{100};

template <class T>
T* ChildComponent(eng::GameObject* root, const char* child) {
    // A missing root or child, or a child without the component, gives null, so callers test the
    // result before use.
    eng::Transform* t = root ? root->transform()->Find(child) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// A missing source image gives an empty sprite name instead of a null access.
std::string SpriteOf(const eng::ui::Image* image) { return image ? image->sprite : std::string(); }

}  // namespace

UIHandBookPanel::~UIHandBookPanel() {
    *mAlive = false;
    // The card routine uses this panel after each wait, so it has to be cancelled before the
    // members go.
    cts.Cancel();
    RemoveAllButtonListener();
}

eng::arch::IArchitecture* UIHandBookPanel::GetArchitecture() const { return GameArchitecture::Interface(); }

// Loaded on first use and kept. A failed load leaves the pointer null, so the next call tries
// again, and callers must accept null.
const std::shared_ptr<HandBookBox>& UIHandBookPanel::BoxData() {
    if (!_Box) _Box = eng::Resources::Load<HandBookBox>("HandBookBoxData");
    return _Box;
}

const std::shared_ptr<FishHandBook>& UIHandBookPanel::FishData() {
    if (!_FishHandBook) _FishHandBook = eng::Resources::Load<FishHandBook>("FishHandBookData");
    return _FishHandBook;
}

::HandBookModel* UIHandBookPanel::HandBookModel() const { return GetArchitecture()->GetModel<::HandBookModel>(); }

void UIHandBookPanel::OnAwake() {
    UIBase::OnAwake();
    // The widget accessors used below depend on this binding, so it comes before any listener is
    // added.
    CodeBind::CodeBindExtension::InitBind(*this, gameObject.Get());

    orderedFishItems.clear();
    if (const auto& book = FishData()) orderedFishItems = book->Data;
    // Sorted by rising rarity. The stable sort keeps fish of equal rarity in the book's order:
    // rarities 2, 1, 2 become 1, 2, 2 with the two 2s in their old sequence.
    std::stable_sort(orderedFishItems.begin(), orderedFishItems.end(),
                     [](const std::shared_ptr<FishItem>& a, const std::shared_ptr<FishItem>& b) {
                         return a->rarity < b->rarity;
                     });

    auto hide = [] { Ostrelle::UI::UIManager::Instance().HidePanel<UIHandBookPanel>(); };
    AddButtonClickListener(CloseButton(), hide);
    AddButtonClickListener(UIMaskButton(), hide);
    // Recorded now, so that the hide actions each opening of the detail view gives them go
    // with the panel.
    AddButtonClickListener(D_CloseButton(), nullptr);
    AddButtonClickListener(D_MaskButton(), nullptr);
}

void UIHandBookPanel::OnShow() {
    UIBase::OnShow();
    RefreshUI();
}

void UIHandBookPanel::OnHide() {
    UIBase::OnHide();
    // Stops the routine that may still be adding cards; the next show clears the content and
    // starts again from the first card.
    cts.Cancel();
}

void UIHandBookPanel::OnDestroy() {
    UIBase::OnDestroy();
    Ostrelle::UI::UIManager::Instance().DestroyPanel<UIHandBookPanel>();
}

void UIHandBookPanel::RefreshUI() {
    InitBox();
    // Not awaited: the chests are complete when this returns, while the cards keep arriving over
    // the following moments.
    InitFish().Forget();
}

void UIHandBookPanel::InitBox() {
    ::HandBookModel* model = HandBookModel();
    const int total = model->GetFishKilledCount();
    eng::ui::RectTransform* group = BoxGroupRectTransform();
    // The chests of the previous show are removed first, otherwise each opening would add another
    // set.
    TransformEx::RemoveAllChilden(group);

    const std::shared_ptr<HandBookBox>& boxes = BoxData();
    const std::vector<BoxInfo> rows = boxes ? boxes->BoxInfos : std::vector<BoxInfo>{};
    const std::weak_ptr<bool> alive = mAlive;
    if (group && Box_PrefabGameObject()) {
        for (const BoxInfo& box : rows) {
            eng::GameObject* chest = eng::Instantiate(Box_PrefabGameObject(), group, false);
            chest->SetActive(true);
            auto* needText = ChildComponent<eng::ui::Text>(chest, "NeedFishCount");
            auto* image = chest->GetComponent<eng::ui::Image>();
            auto* press = chest->GetComponent<ClickAndPressButton>();
            auto* button = chest->GetComponent<eng::ui::Button>();
            auto* chestRect = dynamic_cast<eng::ui::RectTransform*>(chest->transform());

            if (press) {
                // The hold may begin after a later refresh has removed this chest, so the callback
                // keeps a checked reference instead of the raw pointer.
                eng::Ref<eng::ui::RectTransform> held(chestRect);
                // Copied out because box refers to an element of the local rows, which are gone by
                // the time the callback runs.
                const int reward = box.rewardMoney;
                press->OnHoldBegin = [this, alive, held, reward] {
                    if (alive.lock() && held) ShowReward(held.Get(), reward);
                };
                press->OnHoldEnd = [this, alive] {
                    if (alive.lock()) HideReward();
                };
            }
            if (needText) needText->SetText(std::to_string(box.needFishCount));

            const auto& claimed = model->BoxStatusDic();
            const auto entry = claimed.find(box.id);
            // The threshold is tested first, then the claim record. With 12 fish killed, a chest
            // needing 10 is open or claimable, and one needing 20 is locked. A locked chest loses
            // only its Button; its press component is left alone, so the hold handlers that show
            // the reward stay in place.
            if (total < box.needFishCount) {
                if (image) image->sprite = SpriteOf(BoxLockedImage());
                if (button) button->interactable = false;
            } else if (entry != claimed.end() && entry->second) {
                if (image) image->sprite = SpriteOf(BoxOpenImage());
                if (button) button->interactable = false;
                if (press) press->interactable = false;
            } else if (entry != claimed.end()) {
                // A chest recorded as not claimed is never written by the game: left as made.
            } else {
                if (image) image->sprite = SpriteOf(BoxNormalImage());
                if (press) {
                    press->interactable = true;
                    eng::Ref<eng::ui::Image> chestImage(image);
                    // Only a reached and unclaimed chest gets a click action. The box is captured
                    // by value, so the action does not depend on the local rows.
                    press->OnClick = [this, alive, chestImage, box] {
                        if (alive.lock()) Claim(chestImage.Get(), box);
                    };
                }
            }
        }
    }

    if (eng::ui::Text* count = FishCountText()) count->SetText(std::to_string(total));
    if (eng::ui::Image* bar = ProgressImage()) {
        // Without chests the bar has no scale and stays empty; a last threshold of 0 or less
        // is reached from the start, so the bar is full.
        float fill = 0;
        if (!rows.empty()) {
            // The last row sets the scale, so the table must end with its highest threshold. With
            // 30 killed and a last threshold of 50 the bar is filled to 0.6.
            const int last = rows.back().needFishCount;
            fill = last > 0 ? static_cast<float>(total) / static_cast<float>(last) : 1.0f;
        }
        bar->SetFillAmount(fill);
    }
    // The hint may still be showing for a chest that was just removed, so a refresh closes it.
    if (eng::GameObject* info = RewardInfoGameObject()) info->SetActive(false);
}

void UIHandBookPanel::ShowReward(eng::ui::RectTransform* chest, int rewardMoney) {
    eng::Log::Info("显示长按信息");
    eng::GameObject* info = RewardInfoGameObject();
    if (!info) return;
    info->SetActive(true);
    if (auto* rect = dynamic_cast<eng::ui::RectTransform*>(info->transform())) {
        // First the hint is moved onto the chest, then its anchored position is read back and
        // raised. Reading it before the move would raise it from its old place.
        rect->SetPosition(chest->position());
        const eng::Vec2 at = rect->anchoredPosition();
        rect->SetAnchoredPosition({at.x, at.y + kRewardRaise});
    }
    if (eng::ui::Text* text = RewardNumText()) text->SetText(std::to_string(rewardMoney));
}

void UIHandBookPanel::HideReward() {
    eng::Log::Info("关闭长按信息");
    if (eng::GameObject* info = RewardInfoGameObject()) info->SetActive(false);
}

// The chest keeps its click action after a claim, so the record is checked again here and a second
// click pays nothing. The mere presence of the id counts, whatever value is stored with it.
void UIHandBookPanel::Claim(eng::ui::Image* chestImage, BoxInfo box) {
    ::HandBookModel* model = HandBookModel();
    if (model->BoxStatusDic().count(box.id)) return;
    eng::Log::Info("UIHandBookPanel: 领取宝箱奖励成功");
    if (chestImage) chestImage->sprite = SpriteOf(BoxOpenImage());
    {
        // The claim and its coins reach the save file together.
        SaveSystem::Batch claim;
        model->SetBoxSatus(box.id);
        GetArchitecture()->GetModel<MoneyModel>()->Add(box.rewardMoney);
    }
    // Sent once the batch has closed, so the notification follows the recorded claim and the added
    // coins.
    GetArchitecture()->SendEvent(ShowNotificationEvent{"获得" + std::to_string(box.rewardMoney) + "金币"});
}

eng::Task UIHandBookPanel::InitFish() {
    // A routine still adding cards (a second show without a hide) stops here, so no card
    // is made twice.
    cts.Cancel();
    // The old source stays cancelled, so this run needs a new one; with the old token it would be
    // stopped at its first wait.
    cts = eng::CancellationTokenSource();
    const eng::CancellationToken token = cts.token();
    TransformEx::RemoveAllChilden(FishContentRectTransform());

    co_await eng::Delay(kCardStep, token);
    eng::Log::Info("{}", orderedFishItems.size());
    // The loop is suspended between cards, and the member list could be rebuilt in that time; the
    // local copy keeps the iteration valid.
    const std::vector<std::shared_ptr<FishItem>> fishes = orderedFishItems;
    const std::weak_ptr<bool> alive = mAlive;
    for (const std::shared_ptr<FishItem>& fish : fishes) {
        // Fetched again for each card, because the panel's objects may have been destroyed during
        // the wait.
        eng::ui::RectTransform* content = FishContentRectTransform();
        eng::GameObject* prefab = FishCardPrefabGameObject();
        if (!content || !prefab) {
            eng::Log::Error("UIHandBookPanel: the handbook's objects are gone; no more fish cards are added");
            co_return;
        }
        eng::GameObject* card = eng::Instantiate(prefab, content, false);
        auto* button = card->GetComponent<eng::ui::Button>();
        auto* stars = ChildComponent<UIRarity>(card, "Rarity");
        auto* display = ChildComponent<eng::ui::Image>(card, "MiniDisPlay");
        eng::Transform* lockedChild = card->transform()->Find("Locked");
        eng::GameObject* locked = lockedChild ? lockedChild->gameObject() : nullptr;

        // A fish counts as caught when its id has an entry in the kill record; the number itself
        // is not looked at.
        const bool caught = HandBookModel()->FishKillCountDic().count(fish->id) > 0;
        if (caught) {
            if (display) {
                display->sprite = fish->uiDisplay;
                display->gameObject()->SetActive(true);
            }
            if (locked) locked->SetActive(false);
            if (stars) stars->SetRarity(fish->rarity, false);
        } else {
            if (locked) locked->SetActive(true);
            if (display) display->gameObject()->SetActive(false);
            if (stars) stars->SetRarity(fish->rarity, true);
        }
        if (button) {
            // The shared pointer keeps the fish alive for as long as the card can be clicked. The
            // caught state is the one from when the card was made, and changes only when the cards
            // are rebuilt.
            button->onClick.AddListener([this, alive, fish, caught] {
                if (alive.lock()) OpenDetail(fish, caught);
            });
        }
        co_await eng::Delay(kCardStep, token);
    }
}

void UIHandBookPanel::OpenDetail(std::shared_ptr<FishItem> fish, bool caught) {
    eng::Log::Info("打开:{}", eng::SafeLogText(fish->fishName));
    eng::GameObject* detail = PanelDetailGameObject();
    if (detail) detail->SetActive(true);

    // The hide action may run after the view has been destroyed, so it tests a checked reference.
    eng::Ref<eng::GameObject> view(detail);
    auto hideView = [view] {
        if (view) view->SetActive(false);
    };
    if (eng::ui::Button* close = D_CloseButton()) {
        // The action of the previous opening is removed before a new one is added. Without this,
        // five openings would leave five hide actions on the button; the mask button below is
        // handled the same way.
        close->onClick.RemoveListener(mDetailCloseAction);
        mDetailCloseAction = close->onClick.AddListener(hideView);
    }
    if (eng::ui::Button* mask = D_MaskButton()) {
        mask->onClick.RemoveListener(mDetailMaskAction);
        mDetailMaskAction = mask->onClick.AddListener(hideView);
    }

    if (eng::ui::Text* desc = D_DescText()) desc->SetText(caught ? fish->helpText : std::string());
    if (eng::ui::Text* name = D_FishNameText()) name->SetText(caught ? fish->fishName : std::string("???"));
    if (eng::ui::Image* picture = D_DisPlayImage()) picture->sprite = caught ? fish->uiDisplay : fish->uiDisplayShadow;
    if (UIRarity* stars = D_RarityUIRarity()) stars->SetRarity(fish->rarity, false);
}
