/*
 * Lists the fish of one inventory store as clickable icons on a strip that slides between a folded
 * and an open position. Refresh rebuilds the icons at Start and on OnGetNextFishEvent, reading the
 * store that fishScaleType selects. The fold button flips isFoldOut, and both it and Refresh move
 * the strip through MoveStripTo, with the open position computed by FoldOutPosx. Icon clicks end
 * in OnIconClicked, which passes the selection from one icon to the next.
 */
#include "game/ui/hud/UIFishSelector.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/core/PlayerInventory.h"
#include "game/core/TransformEx.h"
#include "game/ui/FishIcon.h"

namespace {
// Points into the live inventory, not at a copy, so the result is fetched anew for each use and
// not kept. Null means no inventory or a type outside the enum.
const std::vector<std::shared_ptr<FishItem>>* StoreOf(FishScaleType type) {
    PlayerInventory* inventory = PlayerInventory::Instance.Get();
    if (!inventory) return nullptr;
    switch (type) {
        case FishScaleType::Unscale: return &inventory->unscaledFish;
        case FishScaleType::Scale: return &inventory->scaledFish;
    }
    return nullptr;
}
}  // namespace

eng::arch::IArchitecture* UIFishSelector::GetArchitecture() const { return GameArchitecture::Interface(); }

float UIFishSelector::FoldOutPosx(size_t count) const {
    // A negative maxDisplayCount counts as 0; without the clamp the cast to size_t would turn it
    // into a huge limit.
    const size_t shown = std::min(count, static_cast<size_t>(std::max(maxDisplayCount, 0)));
    // With the default values 2 fish give -368 + 80 + 360 = 72, and 6 fish count as 4 and give
    // -368 + 80 + 720 = 432.
    return startPosx + freeSpace + iconWidth * static_cast<float>(shown);
}

size_t UIFishSelector::StoreCount() const {
    const auto* store = StoreOf(fishScaleType);
    return store ? store->size() : 0;
}

void UIFishSelector::Awake() {
    // Only x is set, so the strip keeps the height it has in the scene.
    if (eng::ui::RectTransform* strip = m_SelectorRectTransform.Get())
        strip->SetAnchoredPosition({startPosx, strip->anchoredPosition().y});
    eng::Ref<UIFishSelector> self = this;
    if (m_FoldButton) m_FoldButton->onClick.AddListener([self] {
            if (self) self->OnFoldButton();
        });
    // The handler uses a bare this, which relies on the registration ending when this object is
    // destroyed.
    GetArchitecture()
        ->RegisterEvent<OnGetNextFishEvent>([this](const OnGetNextFishEvent&) { Refresh(); })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
}

void UIFishSelector::Start() { Refresh(); }

void UIFishSelector::Refresh() {
    TransformEx::RemoveAllChilden(m_ContentRectTransform.Get());
    fishIcons.clear();

    // Without an inventory (or with an unknown store) the strip lists nothing.
    const auto* store = StoreOf(fishScaleType);
    const size_t count = store ? store->size() : 0;
    eng::GameObject* prefab = m_FishIconPrefabGameObject.Get();
    // A missing template or content is an error only when there are fish to list; an empty store
    // passes quietly.
    if (count > 0 && (!prefab || !m_ContentRectTransform)) {
        eng::Log::Error("UIFishSelector on \"{}\" has no icon template or content to list the fish in", name());
    } else if (store) {
        eng::Ref<UIFishSelector> self = this;
        // Most recently stored first.
        for (auto it = store->rbegin(); it != store->rend(); ++it) {
            eng::GameObject* copy = eng::Instantiate(prefab, m_ContentRectTransform.Get(), false);
            copy->SetActive(true);
            FishIcon* icon = copy->GetComponent<FishIcon>();
            if (!icon) {
                eng::Log::Error("The fish icon template \"{}\" has no FishIcon", prefab->name());
                continue;
            }
            icon->Init(*it);
            fishIcons.emplace_back(icon);
            if (!icon->button) continue;
            // Drops listeners already on the button, so that a click runs the selection handler
            // added below and nothing set earlier.
            icon->button->onClick.RemoveAllListeners();
            eng::Ref<FishIcon> clicked = icon;
            icon->button->onClick.AddListener([self, clicked] {
                if (self && clicked) self->OnIconClicked(clicked.Get());
            });
        }
    }

    // An open strip follows the new count: going from 3 fish to 2 pulls it in by one iconWidth. A
    // folded strip is not moved.
    if (isFoldOut) MoveStripTo(count == 0 ? startPosx : FoldOutPosx(count));
}

void UIFishSelector::OnFoldButton() {
    if (isFoldOut) {
        MoveStripTo(startPosx);
        isFoldOut = false;
        return;
    }
    // An empty store has nothing to show: the strip would slide out to an empty gap.
    const size_t count = StoreCount();
    if (count == 0) return;
    isFoldOut = true;
    MoveStripTo(FoldOutPosx(count));
}

void UIFishSelector::OnIconClicked(FishIcon* icon) {
    // Deselecting comes before selecting, so a second click on the same icon leaves it selected.
    // The handle is empty when no icon was picked yet or the picked one is gone.
    if (FishIcon* previous = currentActiveFishIcon.Get()) previous->OnDeSelect();
    currentActiveFishIcon = icon;
    icon->OnSelect();
}

void UIFishSelector::MoveStripTo(float x) {
    eng::ui::RectTransform* strip = m_SelectorRectTransform.Get();
    if (!strip) return;
    // One move at a time: a fold pressed mid-way turns the strip round from where it is.
    eng::Tweens::Kill(strip);
    // The duration is fixed, so a move begun mid-way also takes 0.8 s, however short the distance.
    eng::Tweens::AnchorPosX(strip, x, kFoldSeconds);
}
