#include "game/fishing/UISpool.h"

#include "engine/async/Awaitables.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GameArchitecture.h"
#include "game/core/TransformEx.h"
#include "game/progression/ShopPanelModel.h"

namespace {
// Frame steps never add up to a whole segment exactly; what is left below this is nothing.
constexpr float kDrained = 1e-4f;
}  // namespace

int UISpool::SegmentCount(int rodUpgradeIndex) {
    return static_cast<int>(defaultDepthTime + upgradDepthTime * static_cast<float>(rodUpgradeIndex)) / 2;
}

void UISpool::InitAndBegin() {
    Init();
    BeginCountdown();
}

void UISpool::Init() {
    // The raw level count of the rod track, not the level within its tier.
    const ShopPanelModel* shop = GameArchitecture::Interface()->GetModel<ShopPanelModel>();
    const int count = SegmentCount(shop ? shop->currentRodUpgradeIndex.Value() : 0);

    lineStack.clear();
    TransformEx::RemoveAllChilden(segmentRow.Get());
    if (!segmentTemplate || !segmentRow) {
        eng::Log::Warning("{} has no segment template or row; the spool stays empty", gameObject()->name());
        return;
    }
    for (int i = 0; i < count; ++i) {
        eng::GameObject* segment = eng::Instantiate(segmentTemplate.Get(), segmentRow.Get(), false);
        segment->SetActive(true);
        if (auto* image = segment->GetComponent<eng::ui::Image>()) lineStack.emplace_back(image);
    }
}

void UISpool::BeginCountdown() {
    // Two drains on one row would empty it twice as fast.
    CancelDrain();
    cancellationToken.emplace();
    Drain(this, cancellationToken->token()).Forget();
}

eng::Task UISpool::Drain(eng::Ref<UISpool> self, eng::CancellationToken token) {
    while (self && !self->lineStack.empty()) {
        eng::ui::Image* top = self->lineStack.back().Get();
        if (!top) {  // a segment someone else destroyed has nothing left to drain
            self->lineStack.pop_back();
            continue;
        }
        top->SetFillAmount(top->fillAmount() - eng::Time::deltaTime() / upgradDepthTime);
        if (top->fillAmount() <= kDrained) {
            self->lineStack.pop_back();
            eng::Destroy(top);  // the segment's object keeps its place in the row
        }
        co_await eng::NextFrame(token);
    }
}

void UISpool::OnDisable() { CancelDrain(); }

void UISpool::CancelDrain() {
    if (!cancellationToken) return;
    cancellationToken->Cancel();
    cancellationToken->Dispose();
    cancellationToken.reset();
}
