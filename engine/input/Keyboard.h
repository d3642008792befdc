#pragma once
// The keyboard, its keys named as control paths name them: "a".."z", "0".."9", "space",
// "enter", "escape", "upArrow", "leftShift", "f11", ... Lives in the input service of the
// engine context, so every test starts with all keys up.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/InputControl.h"

namespace eng {

// What the player typed for a text field, in order: committed text (from the keys or an
// input method), a character erased, or the entry confirmed.
struct TextEdit {
    enum class Kind { Insert, Erase, Submit };
    Kind kind = Kind::Insert;
    std::string text;  // Insert only: UTF-8
};

class Keyboard {
public:
    Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // The keyboard of the current engine context, or nullptr where there is none (phones).
    static Keyboard* current();

    // An unknown name is logged and reads as a key that is never pressed.
    const InputControl& key(std::string_view name) const;
    InputControl* FindKey(std::string_view name);
    const InputControl* FindKey(std::string_view name) const;

    // Whether any keyboard has a key of that name (without regard to case).
    static bool HasKey(std::string_view name);

    // Raw state from the backend or a test; false (logged) for an unknown key name.
    bool SetKey(std::string_view name, bool down);
    // Focus lost: every key the device holds goes up. Values written by on-screen widgets stay.
    void ReleaseAll();

    void Sample();  // once per frame, by the input service

    // Text entry, fed by the backend or a test and taken by the focused text field once a
    // frame. Only so much is kept between takes: a flood of events cannot grow it.
    void AddText(std::string_view utf8);
    void AddErase();
    void AddSubmit();
    std::vector<TextEdit> TakeTextEdits();
    // Whether a text field is being edited (the backend shows an input method then).
    bool textEntryWanted() const { return textEntryWanted_; }
    void SetTextEntryWanted(bool wanted) { textEntryWanted_ = wanted; }

private:
    std::vector<InputControl> keys_;
    std::unordered_map<std::string, size_t> index_;  // lower-case name -> key
    std::vector<TextEdit> edits_;
    bool textEntryWanted_ = false;
};

}  // namespace eng
