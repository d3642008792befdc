#pragma once
// Keeps one input event system over scene loads: its object is kept, and after every load it
// is shown exactly when the loaded scenes hold no active event system (its own counts while
// it is shown), so a scene that brings its own takes over.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

namespace Fix {

class OneES : public eng::Component {
public:
    eng::Ref<eng::ui::EventSystem> es;

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    void OnSceneLoaded();
};

}  // namespace Fix
