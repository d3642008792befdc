/*
 * Holds the label of a toast line and sets its text on request, without per-frame updates.
 */
#pragma once
// One toast line.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class DialogNode : public eng::Component {
public:
    eng::Ref<eng::ui::Text> Text;

    void SetText(const std::string& text);

    bool WantsUpdates() const override { return false; }
};
