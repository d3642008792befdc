#include "game/platform/widgets/NonBreakingSpaceText.h"

#include "engine/core/GameObject.h"

void NonBreakingSpaceText::Awake() { mytext = GetComponent<eng::ui::Text>(); }

void NonBreakingSpaceText::Start() {
    if (!mytext) return;
    callbackId_ = mytext->RegisterDirtyVerticesCallback([self = eng::Ref<NonBreakingSpaceText>(this)] {
        if (self) self->SetMyText();
    });
    // The widget's first build comes after this frame's starts: the text it was made with is
    // fixed before it is first drawn.
    SetMyText();
}

void NonBreakingSpaceText::OnDestroy() {
    if (mytext && callbackId_ != 0) mytext->UnregisterDirtyVerticesCallback(callbackId_);
    callbackId_ = 0;
}

void NonBreakingSpaceText::SetMyText() {
    if (!mytext) return;
    std::string value = mytext->text();
    if (value.find(' ') == std::string::npos) return;
    for (size_t at = value.find(' '); at != std::string::npos; at = value.find(' ', at + no_breaking_space.size()))
        value.replace(at, 1, no_breaking_space);
    mytext->SetText(std::move(value));
}
