/*
 * Keeps the edited text as UTF-8 and passes each change through Set, which limits, stores, shows
 * and then reports it. Being selected opens editing, and deselection or disabling closes it; typed
 * input is ignored in between.
 */
#include "engine/ui/InputField.h"

namespace eng::ui {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first count code points of a UTF-8 string.
std::string FirstCodePoints(const std::string& s, int count) {
    // Stopping only at a lead byte keeps characters whole: for bytes C3 A9 61 and count 1 the loop
    // passes A9 and cuts at 61, leaving two bytes.
    size_t i = 0;
    for (int n = 0; i < s.size(); ++i) {
        if (IsContinuationByte(s[i])) continue;
        if (n++ == count) break;
    }
    return s.substr(0, i);
}

}  // namespace

void InputField::Set(std::string value, bool notify) {
    // Cutting before comparing means that typing at the limit gives the same text and sends no
    // event.
    if (characterLimit > 0) value = FirstCodePoints(value, characterLimit);
    if (value == text_) return;
    text_ = std::move(value);
    ShowText();
    if (notify) {
        const std::string copy = text_;  // a listener may change the text
        onValueChanged.Invoke(copy);
    }
}

void InputField::ShowText() {
    if (Text* t = textComponent.Get()) t->SetText(text_);
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls back in does not end the same edit twice.
    focused_ = false;
    const std::string copy = text_;
    onEndEdit.Invoke(copy);
}

void InputField::AppendText(std::string_view utf8) {
    if (!focused_ || utf8.empty()) return;
    SetText(text_ + std::string(utf8));
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    // For bytes 61 C3 A9, end steps from 2 to 1, so the whole last character goes.
    size_t end = text_.size() - 1;
    while (end > 0 && IsContinuationByte(text_[end])) --end;
    SetText(text_.substr(0, end));
}

void InputField::OnSelect(PointerEventData& /*data*/) { ActivateInputField(); }

void InputField::OnDeselect(PointerEventData& /*data*/) { DeactivateInputField(); }

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace eng::ui
