#pragma once
// Keeps the text widget on its object from breaking lines at blanks: every blank of its text
// becomes a no-break space, now and whenever the text is set again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class NonBreakingSpaceText : public eng::Component {
public:
    NonBreakingSpaceText() = default;
    // The registration with the widget is the original's own.
    NonBreakingSpaceText(const NonBreakingSpaceText& other) : eng::Component(other), mytext(other.mytext) {}

    static inline const std::string no_breaking_space = "\u00A0";

    eng::Ref<eng::ui::Text> mytext;

    void SetMyText();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    int callbackId_ = 0;
};
