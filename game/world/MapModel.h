#pragma once
// Which of the two sea maps is shown. Not saved: every launch starts at map 101.
#include "engine/arch/Architecture.h"
#include "engine/arch/Events.h"

class MapModel : public eng::arch::AbstractModel {
public:
    static constexpr int kFirstMapId = 101;

    eng::arch::BindableProperty<int> currentMapId;  // 0 until the model initialises

protected:
    void OnInit() override;
};
