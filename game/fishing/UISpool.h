#pragma once
// The line-spool gauge of the HUD. At every cast it lays out one segment per two seconds of
// line the rod's upgrades give (3 plus the rod's upgrade count) and drains them, the newest
// first, two seconds each, for as long as the hook is out. Hiding the gauge stops the drain.
#include <optional>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

class UISpool : public eng::Component {
public:
    // Scene data: one segment (an object with a filled image, full when made) and the row
    // that holds the segments in order.
    eng::Ref<eng::GameObject> segmentTemplate;
    eng::Ref<eng::Transform> segmentRow;

    static constexpr float defaultDepthTime = 6;  // base of the segment count
    static constexpr float upgradDepthTime = 2;   // per rod upgrade step; seconds per segment

    // The live segments' images; the back is drained first.
    std::vector<eng::Ref<eng::ui::Image>> lineStack;
    // The running drain's source; none before the first drain and after the gauge is hidden.
    std::optional<eng::CancellationTokenSource> cancellationToken;

    eng::GameObject* SegmentTemplate() const { return segmentTemplate.Get(); }
    eng::Transform* SegmentRow() const { return segmentRow.Get(); }

    // Segments for a rod upgrade count: 3 + count with the fixed times above.
    static int SegmentCount(int rodUpgradeIndex);

    void InitAndBegin();
    // Rebuilds the row from the rod's upgrade count.
    void Init();
    // Drains the row frame by frame; a drain already running is stopped first.
    void BeginCountdown();

    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    static eng::Task Drain(eng::Ref<UISpool> self, eng::CancellationToken token);
    void CancelDrain();
};
