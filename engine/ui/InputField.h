#pragma once
// A one-line text the player types into. Selecting it (a press on it) starts editing;
// selecting anything else, or DeactivateInputField, ends it and sends onEndEdit with the
// text. onValueChanged tells every change of the text. Typed text comes in through
// AppendText and Backspace while editing. textComponent shows the text; placeholder shows
// while it is empty.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/SceneEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace eng::ui {

class InputField : public Selectable {
public:
    InputField() = default;
    // A copy is not being edited.
    InputField(const InputField& other)
        : Selectable(other),
          textComponent(other.textComponent),
          placeholder(other.placeholder),
          characterLimit(other.characterLimit),
          onValueChanged(other.onValueChanged),
          onEndEdit(other.onEndEdit),
          text_(other.text_) {}

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // in characters (code points); 0 for none
    SceneEvent<const std::string&> onValueChanged;
    SceneEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    void AppendText(std::string_view utf8);
    void Backspace();

    void OnSelect(PointerEventData& data) override;
    void OnDeselect(PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(std::string value, bool notify);
    void ShowText();

    std::string text_;
    bool focused_ = false;
};

}  // namespace eng::ui
