/*
 * Turns SDL events into state on the engine's keyboard, pointer and touchscreen devices. The event
 * loop's side passes each event to Handle together with a FrameMapping, which converts window
 * points into y-up frame pixels before they reach the pointer. Keys pass through KeyName, which
 * turns a physical scancode into the name the keyboard device is given. Mouse and touch share the
 * one pointer, so Handle remembers which finger drives it from one event to the next, and
 * ReleaseAll drops that memory along with the held state.
 */
#include "engine/backend/sdl/SdlInput.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystemService.h"

namespace eng {

namespace {

// Looked up at each call instead of being cached, so events go to the devices of whichever engine
// Engine::Get() returns at that moment.
InputSystemService& Input() { return Engine::Get().Service<InputSystemService>(); }

struct KeyEntry {
    SDL_Scancode code;
    const char* name;
};

// Keys outside the consecutive scancode runs that KeyName turns into array indexes. The search is
// linear and the first match wins, so a code should appear once. The names are string literals, so
// a returned pointer stays valid for the whole run.
constexpr KeyEntry kNamedKeys[] = {
    {SDL_SCANCODE_SPACE, "space"},          {SDL_SCANCODE_RETURN, "enter"},
    {SDL_SCANCODE_TAB, "tab"},              {SDL_SCANCODE_GRAVE, "backquote"},
    {SDL_SCANCODE_APOSTROPHE, "quote"},     {SDL_SCANCODE_SEMICOLON, "semicolon"},
    {SDL_SCANCODE_COMMA, "comma"},          {SDL_SCANCODE_PERIOD, "period"},
    {SDL_SCANCODE_SLASH, "slash"},          {SDL_SCANCODE_BACKSLASH, "backslash"},
    {SDL_SCANCODE_LEFTBRACKET, "leftBracket"}, {SDL_SCANCODE_RIGHTBRACKET, "rightBracket"},
    {SDL_SCANCODE_MINUS, "minus"},          {SDL_SCANCODE_EQUALS, "equals"},
    {SDL_SCANCODE_ESCAPE, "escape"},        {SDL_SCANCODE_BACKSPACE, "backspace"},
    {SDL_SCANCODE_UP, "upArrow"},           {SDL_SCANCODE_DOWN, "downArrow"},
    {SDL_SCANCODE_LEFT, "leftArrow"},       {SDL_SCANCODE_RIGHT, "rightArrow"},
    {SDL_SCANCODE_LSHIFT, "leftShift"},     {SDL_SCANCODE_RSHIFT, "rightShift"},
    {SDL_SCANCODE_LCTRL, "leftCtrl"},       {SDL_SCANCODE_RCTRL, "rightCtrl"},
    {SDL_SCANCODE_LALT, "leftAlt"},         {SDL_SCANCODE_RALT, "rightAlt"},
    {SDL_SCANCODE_LGUI, "leftMeta"},        {SDL_SCANCODE_RGUI, "rightMeta"},
    {SDL_SCANCODE_APPLICATION, "contextMenu"}, {SDL_SCANCODE_INSERT, "insert"},
    {SDL_SCANCODE_DELETE, "delete"},        {SDL_SCANCODE_HOME, "home"},
    {SDL_SCANCODE_END, "end"},              {SDL_SCANCODE_PAGEUP, "pageUp"},
    {SDL_SCANCODE_PAGEDOWN, "pageDown"},    {SDL_SCANCODE_CAPSLOCK, "capsLock"},
    {SDL_SCANCODE_NUMLOCKCLEAR, "numLock"}, {SDL_SCANCODE_PRINTSCREEN, "printScreen"},
    {SDL_SCANCODE_SCROLLLOCK, "scrollLock"}, {SDL_SCANCODE_PAUSE, "pause"},
    {SDL_SCANCODE_KP_ENTER, "numpadEnter"}, {SDL_SCANCODE_KP_DIVIDE, "numpadDivide"},
    {SDL_SCANCODE_KP_MULTIPLY, "numpadMultiply"}, {SDL_SCANCODE_KP_PLUS, "numpadPlus"},
    {SDL_SCANCODE_KP_MINUS, "numpadMinus"}, {SDL_SCANCODE_KP_PERIOD, "numpadPeriod"},
    {SDL_SCANCODE_KP_EQUALS, "numpadEquals"},
};

}  // namespace

// Scales points to output pixels, moves the origin to the frame's corner, then flips y. With an
// 800x960 window, a 1600x1920 output and a frame of {260, 0, 1080, 1920}, the point (230, 100)
// becomes (460, 200) in pixels and (200, 1720) in the frame. Nothing is clamped: a point in the
// left bar gets a negative x.
Vec2 FrameMapping::ToFrame(Vec2 p) const {
    // A window side of zero would divide by zero; a scale of 1 is used for that axis instead.
    const float sx = windowSize.x > 0 ? outputSize.x / windowSize.x : 1.0f;
    const float sy = windowSize.y > 0 ? outputSize.y / windowSize.y : 1.0f;
    const float x = p.x * sx - static_cast<float>(frame.x);
    const float y = p.y * sy - static_cast<float>(frame.y);
    return {x, static_cast<float>(frame.h) - y};
}

// The range tests rely on SDL numbering these scancodes consecutively, so each array must keep
// SDL's order and length.
const char* KeyName(SDL_Scancode code) {
    static const char* const kLetters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                           "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
    // SDL places 0 after 9, on the main row and on the keypad alike: SDL_SCANCODE_0 -
    // SDL_SCANCODE_1 is 9, which picks "0".
    static const char* const kDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    static const char* const kFunction[] = {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12"};
    static const char* const kPad[] = {"numpad1", "numpad2", "numpad3", "numpad4", "numpad5",
                                       "numpad6", "numpad7", "numpad8", "numpad9", "numpad0"};
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return kLetters[code - SDL_SCANCODE_A];
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) return kDigits[code - SDL_SCANCODE_1];
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return kFunction[code - SDL_SCANCODE_F1];
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_0) return kPad[code - SDL_SCANCODE_KP_1];
    for (const KeyEntry& k : kNamedKeys)
        if (k.code == code) return k.name;
    return nullptr;
}

namespace {
// The touch id the left mouse button is counted under; SDL gives fingers ids of their own.
constexpr long long kMouseFinger = -1;
}  // namespace

// Returns true for every event type it has a case for, even when the event is dropped (a key
// repeat, a right click, a second finger's movement), and false only for the other types.
bool SdlInput::Handle(const SDL_Event& e, const FrameMapping& mapping) {
    InputSystemService& input = Input();
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Editing keys for a text field, repeats included (a held backspace keeps erasing).
            if (e.type == SDL_KEYDOWN && input.keyboard().textEntryWanted()) {
                const SDL_Scancode code = e.key.keysym.scancode;
                if (code == SDL_SCANCODE_BACKSPACE) input.keyboard().AddErase();
                if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) input.keyboard().AddSubmit();
            }
            // Must come after the editing keys above, which want repeats. Below this line a held
            // key counts as one press, so SetKey sees only the real down and up.
            if (e.key.repeat) return true;
            // Runs while text is being entered too: a backspace in a text field both erases and
            // shows as the "backspace" key held. Keys without a name are skipped.
            if (const char* name = KeyName(e.key.keysym.scancode)) input.keyboard().SetKey(name, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT:
            // Committed text, from the keys or from an input method (Chinese and the like);
            // text still being composed (SDL_TEXTEDITING) is the input method's to show.
            input.keyboard().AddText(e.text.text);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // the finger events carry it
            input.pointer().SetPosition(mapping.ToFrame({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can synthesise mouse events from touches. Letting them through would apply one
            // touch twice, and would count it under kMouseFinger as well as under its own id.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            // The position goes first, so that the press or release takes effect where the click
            // happened and not at the last motion event.
            input.pointer().SetPosition(mapping.ToFrame({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
            input.pointer().SetPressed(e.type == SDL_MOUSEBUTTONDOWN);
            // On the desktop the held mouse button stands in for a finger on the screen: a
            // control held with it stays held, as under a finger.
            input.touchscreen().SetTouch(kMouseFinger, e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = e.type != SDL_FINGERUP;
            // Done before the primary finger test below, so that every finger is counted, not just
            // the one that drives the pointer. Motion changes no count.
            if (e.type != SDL_FINGERMOTION) input.touchscreen().SetTouch(static_cast<long long>(e.tfinger.fingerId), down);
            // The first finger down drives the pointer until it lifts. If A goes down, then B, and
            // A lifts, B does not take over: its movement is ignored, and the next finger to go
            // down becomes the primary one.
            if (e.type == SDL_FINGERDOWN && !hasPrimaryFinger_) {
                hasPrimaryFinger_ = true;
                primaryFinger_ = e.tfinger.fingerId;
            }
            // The flag is tested first because primaryFinger_ keeps its old id after a release.
            if (!hasPrimaryFinger_ || e.tfinger.fingerId != primaryFinger_) return true;
            // Finger positions are fractions of the window.
            Vec2 window{e.tfinger.x * mapping.windowSize.x, e.tfinger.y * mapping.windowSize.y};
            input.pointer().SetPosition(mapping.ToFrame(window));
            if (e.type == SDL_FINGERDOWN) input.pointer().SetPressed(true);
            if (e.type == SDL_FINGERUP) {
                input.pointer().SetPressed(false);
                hasPrimaryFinger_ = false;
            }
            return true;
        }
        default:
            return false;
    }
}

// The primary finger is forgotten too: if its FINGERUP never arrives, a flag left set would stop
// later fingers from taking the pointer. A finger still on the glass moves nothing until a new
// FINGERDOWN.
void SdlInput::ReleaseAll() {
    InputSystemService& input = Input();
    input.keyboard().ReleaseAll();
    input.pointer().SetPressed(false);
    input.touchscreen().ReleaseAll();
    hasPrimaryFinger_ = false;
}

}  // namespace eng
