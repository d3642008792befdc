#pragma once
// One fish in the fish selector: its picture, name and (when the icon has a value text) its
// value. Selecting it outlines the picture, shows the title and makes it the fish the next
// station takes.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/FishItem.h"

class FishIcon : public eng::Component {
public:
    std::shared_ptr<FishItem> fishItem;  // set by Init

    eng::Ref<eng::GameObject> Title;  // shown while selected
    eng::Ref<eng::ui::Image> displayImage;
    eng::Ref<eng::ui::Button> button;  // clicked to select
    eng::Ref<eng::ui::Text> fishName;
    eng::Ref<eng::ui::Text> valueText;  // may be absent

    void Init(std::shared_ptr<FishItem> fish);
    void OnSelect();
    // Leaves the inventory's selection as it is.
    void OnDeSelect();

    bool WantsUpdates() const override { return false; }
};
