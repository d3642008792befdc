/*
 * Keeps one control per known key and a queue of text edits, which travel separately. Key state
 * enters through SetKey and reaches readers after Sample; text edits are not sampled and wait in
 * order until TakeTextEdits. ReleaseAll acts on both, lifting the device's keys and dropping the
 * waiting edits.
 */
#include "engine/input/Keyboard.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystemService.h"

namespace eng {

namespace {
std::vector<std::string> KeyNames() {
    std::vector<std::string> names;
    for (char c = 'a'; c <= 'z'; ++c) names.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) names.emplace_back(1, c);
    for (int i = 1; i <= 12; ++i) names.push_back("f" + std::to_string(i));
    for (int i = 0; i <= 9; ++i) names.push_back("numpad" + std::to_string(i));
    for (const char* n :
         {"space", "enter", "tab", "backquote", "quote", "semicolon", "comma", "period", "slash", "backslash",
          "leftBracket", "rightBracket", "minus", "equals", "escape", "backspace", "upArrow", "downArrow",
          "leftArrow", "rightArrow", "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt",
          "leftMeta", "rightMeta", "contextMenu", "insert", "delete", "home", "end", "pageUp", "pageDown",
          "capsLock", "numLock", "printScreen", "scrollLock", "pause", "numpadEnter", "numpadDivide",
          "numpadMultiply", "numpadPlus", "numpadMinus", "numpadPeriod", "numpadEquals"})
        names.emplace_back(n);
    return names;
}
}  // namespace

Keyboard::Keyboard() {
    for (const std::string& name : KeyNames()) {
        // The index holds positions, not pointers, because keys_ may reallocate while it grows
        // here: "a" gets 0 and "0" gets 26. Once built, keys_ keeps its size, so pointers from
        // FindKey stay valid as long as the keyboard.
        index_[InputControlPath::ToLower(name)] = keys_.size();
        keys_.emplace_back("<Keyboard>/" + name);
    }
}

bool Keyboard::HasKey(std::string_view name) {
    // Built on the first call and used only for its names, so this works without an engine
    // context.
    static const Keyboard names;
    return names.FindKey(name) != nullptr;
}

Keyboard* Keyboard::current() { return Engine::Get().Service<InputSystemService>().currentKeyboard(); }

InputControl* Keyboard::FindKey(std::string_view name) {
    auto it = index_.find(InputControlPath::ToLower(name));
    return it == index_.end() ? nullptr : &keys_[it->second];
}

const InputControl* Keyboard::FindKey(std::string_view name) const {
    // The other overload only looks up and changes nothing, so casting const away leads to no
    // write.
    return const_cast<Keyboard*>(this)->FindKey(name);
}

const InputControl& Keyboard::key(std::string_view name) const {
    // One shared control stands in for every unknown name. Nothing writes to it, so it stays at
    // rest.
    static const InputControl none;
    if (const InputControl* k = FindKey(name)) return *k;
    Log::Warning("The keyboard has no key \"{}\"", SafeLogText(name));
    return none;
}

bool Keyboard::SetKey(std::string_view name, bool down) {
    InputControl* k = FindKey(name);
    if (!k) {
        Log::Warning("The keyboard has no key \"{}\"", SafeLogText(name));
        return false;
    }
    // Reporting the same state again crosses no press point, so repeated down events count as one
    // press.
    k->Write(InputSource::Device, down ? 1.0f : 0.0f);
    return true;
}

void Keyboard::ReleaseAll() {
    for (InputControl& k : keys_) k.Release(InputSource::Device);
    edits_.clear();
}

namespace {
constexpr size_t kMaxPendingEdits = 256;
}

void Keyboard::AddText(std::string_view utf8) {
    // All three Add functions share this limit. Once 256 edits wait, new ones are dropped and the
    // earlier ones keep their order.
    if (utf8.empty() || edits_.size() >= kMaxPendingEdits) return;
    edits_.push_back({TextEdit::Kind::Insert, std::string(utf8)});
}

void Keyboard::AddErase() {
    if (edits_.size() < kMaxPendingEdits) edits_.push_back({TextEdit::Kind::Erase, {}});
}

void Keyboard::AddSubmit() {
    if (edits_.size() < kMaxPendingEdits) edits_.push_back({TextEdit::Kind::Submit, {}});
}

std::vector<TextEdit> Keyboard::TakeTextEdits() {
    std::vector<TextEdit> out;
    // The swap leaves the queue empty, so each edit is handed out once.
    out.swap(edits_);
    return out;
}

void Keyboard::Sample() {
    for (InputControl& k : keys_) k.Sample();
}

}  // namespace eng
