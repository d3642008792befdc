#pragma once
// One card of the skin panel's row: the skin's name, price and picture, the frame shown
// while it is the selected one, the lock shown while it is not owned, and the button that
// selects it. The widgets are set on the row template.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SkinUnit : public eng::Component {
public:
    bool WantsUpdates() const override { return false; }

    eng::Ref<eng::ui::Text> Name;
    eng::Ref<eng::ui::Text> Cost;
    eng::Ref<eng::ui::Image> Image;
    eng::Ref<eng::ui::Image> BorderImage;
    eng::Ref<eng::ui::Image> LockImage;
    eng::Ref<eng::ui::Button> Button;

private:
    std::string id;  // kept with the row; the panel neither sets nor reads it
};
