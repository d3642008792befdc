/*
 * Ties the scaling screen to the event bus: Awake registers the handlers, and each scale that ends
 * makes OnScale read both progress shares from the board fish into the bars. A trash hold is
 * passed on to ScalingSceneManager. One-tap scaling leaves the board alone: OnOneTapClick checks
 * the stores, then OneTapScal, handed over as the advertisement's reward, moves the waiting fish
 * across one by one.
 */
#include "game/scaling/UIScalingFish.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/core/PlayerInventory.h"
#include "game/platform/ads/ADManager.h"
#include "game/scaling/NextFishCommand.h"
#include "game/scaling/ScaleContoller.h"
#include "game/scaling/ScalingSceneManager.h"
#include "game/ui/ClickAndPressButton.h"

namespace {

void Notify(const char* text) { GameArchitecture::Interface()->SendEvent(ShowNotificationEvent{text}); }

// Direct children of the scales container of the fish's board template: what a fully scaled
// fish would have had scraped off it.
int TemplateScaleCount(const FishItem& fish) {
    eng::GameObject* original = !fish.scalingPrefab.empty() && eng::Resources::HasTemplate(fish.scalingPrefab)
                                    ? eng::Resources::LoadTemplate(fish.scalingPrefab)
                                    : nullptr;
    // The template itself is read, with no instance built. A missing template or container counts
    // as 0 scales, which gives a one-tap fish a value of 0.
    const ScaleContoller* controller = original ? original->GetComponent<ScaleContoller>() : nullptr;
    if (!controller || !controller->scalesTransform()) {
        eng::Log::Error("The scales object was not found in the template \"{}\" of fish {}", fish.scalingPrefab,
                        fish.fishName);
        return 0;
    }
    return controller->scalesTransform()->childCount();
}

}  // namespace

void UIScalingFish::Awake() {
    ShowDone(false);
    if (m_NextFishButton) m_NextFishButton->gameObject()->SetActive(false);

    if (m_OneTapScalButton) {
        // Listeners already on the button are dropped, so a click runs only the handler added
        // here.
        m_OneTapScalButton->onClick.RemoveAllListeners();
        const eng::Ref<UIScalingFish> self(this);
        m_OneTapScalButton->onClick.AddListener([self] {
            if (self) self->OnOneTapClick();
        });
    }
    if (m_TrashClickAndPressButton) {
        const eng::Ref<UIScalingFish> self(this);
        m_TrashClickAndPressButton->OnHoldBegin = [self] {
            if (self) self->ThrowFish();
        };
    }

    const eng::Ref<UIScalingFish> self(this);
    auto* arch = GameArchitecture::Interface();
    arch->RegisterEvent<OnFishHeadCut>([self](const OnFishHeadCut&) {
            if (!self) return;
            // The marker belongs to the fish just finished, so it is hidden before the command
            // moves on.
            self->ShowDone(false);
            GameArchitecture::Interface()->SendCommand<NextFishCommand>();
        })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
    arch->RegisterEvent<OnSingleScale>([self](const OnSingleScale&) {
            if (self) self->OnScale();
        })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
    arch->RegisterEvent<OnSingleScaleDone>([self](const OnSingleScaleDone&) {
            if (self) self->ShowDone(true);
        })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
    arch->RegisterEvent<OnGetNextFishEvent>([self](const OnGetNextFishEvent&) {
            if (!self) return;
            // Both shares were those of the previous fish, so the bars start again from empty.
            self->SetFills(0, 0);
            self->ShowDone(false);
        })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
}

void UIScalingFish::OnDestroy() {
    // OnHoldBegin is a single callback set by hand in Awake, so it is cleared by hand. The event
    // handlers need nothing here: they were tied to the game object when registered.
    if (m_TrashClickAndPressButton) m_TrashClickAndPressButton->OnHoldBegin = nullptr;
}

void UIScalingFish::ThrowFish() {
    if (ScalingSceneManager::Instance) ScalingSceneManager::Instance->ThrowFish();
}

// Reads the shares afresh from the board fish at each event instead of counting here, so the bars
// can't drift from the controller. With no board fish, the bars are emptied and the marker hidden.
void UIScalingFish::OnScale() {
    const ScalingSceneManager* manager = ScalingSceneManager::Instance.Get();
    eng::GameObject* board = manager ? manager->CurrentFish() : nullptr;
    const ScaleContoller* fish = board ? board->GetComponent<ScaleContoller>() : nullptr;
    if (!fish) {
        SetFills(0, 0);
        ShowDone(false);
        return;
    }
    SetFills(fish->GetSuccessProgress(), fish->GetFailProgress());
}

void UIScalingFish::SetFills(float good, float bad) {
    if (m_GoodProgressImage) m_GoodProgressImage->SetFillAmount(good);
    if (m_BadProgressImage) m_BadProgressImage->SetFillAmount(bad);
}

void UIScalingFish::ShowDone(bool value) {
    if (m_DoneObject) m_DoneObject->SetActive(value);
}

void UIScalingFish::OnOneTapClick() {
    PlayerInventory* inventory = PlayerInventory::Instance.Get();
    // A store over its capacity is as full as one at it.
    if (inventory && inventory->isScaledFishFull()) {
        Notify(kStoreFullNotice);
        return;
    }
    // Nothing waits to be scaled: no advertisement for nothing.
    if (!inventory || !inventory->UnscaledHasFish()) {
        Notify(kNoFishNotice);
        return;
    }
    // OneTapScal looks at the stores again, since they may have changed by the time the reward
    // arrives.
    ADManager::Instance::ShowRewardAD(&UIScalingFish::OneTapScal);
}

void UIScalingFish::OneTapScal() {
    PlayerInventory* inventory = PlayerInventory::Instance.Get();
    if (!inventory) return;
    auto& unscaled = inventory->unscaledFish;
    // The number of passes is fixed before the list shrinks, so the loop ends after at most one
    // pass per fish waiting at the start.
    const size_t passes = unscaled.size();
    for (size_t pass = 0; pass < passes && !unscaled.empty(); ++pass) {
        if (inventory->isScaledFishFull()) break;  // the rest stay where they are
        const std::shared_ptr<FishItem> fish = unscaled.front();
        if (!fish) continue;
        const int scales = TemplateScaleCount(*fish);
        // Kept so that a refusal can put the fish back exactly as it was.
        const bool wasScaled = fish->scaled;
        const int oldValue = fish->value;
        fish->scaled = true;
        // The cast drops the fraction: 7 scales at 3 each are worth 21, a share of 0.8 makes 16.8,
        // and the fish gets 16.
        fish->value = static_cast<int>(static_cast<float>(scales * fish->scaleValue) * kOneTapValueShare);
        if (!inventory->AddScaledFish(fish)) {
            // Refused: the fish stays caught and unscaled, as it was.
            fish->scaled = wasScaled;
            fish->value = oldValue;
            break;
        }
        // Erased only after the store has accepted the fish, so a refused one keeps its place at
        // the front. The next fish then becomes the front for the following pass.
        unscaled.erase(unscaled.begin());
    }
    Notify(kOneTapDoneNotice);
}
