/*
 * Turns a JSON description of the controls into an action asset and passes the general calls on to
 * it. The constructor loads the asset file, has ReadAsset check it, falls back to the built-in
 * text if needed, then caches the map and its actions as raw pointers into the asset. Those
 * pointers are valid only while the asset lives, so Dispose clears both, and the forwarding
 * methods then answer with null, false or empty results. Callback receivers are held twice, in a
 * list of who is registered and in a map of their event handles, which AddCallbacks,
 * RemoveCallbacks and SetCallbacks keep in step.
 */
#include "game/core/InputControls.h"

#include <algorithm>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystemService.h"
#include "engine/resources/Resources.h"

namespace {

constexpr const char* kAssetName = "InputControls";
constexpr const char* kAssetPath = "input/InputControls.json";

// Kept equal to assets/input/InputControls.json (a test compares the two).
constexpr const char* kBuiltIn = R"json(
{"name": "InputControls", "maps": [{"name": "Player", "id": "22115029-528d-4d69-9e88-b393be4fae17", "actions": [
    {"name": "MoveLeft", "type": "Button", "id": "fab48caa-7ad1-49cf-98b2-abc4c0319edb", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
    {"name": "MoveRight", "type": "Button", "id": "f0bfd5ca-912d-428b-84ae-0a1266dc2d84", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
    {"name": "Interact", "type": "Button", "id": "8cb318c5-c209-46b0-8f16-2bc0bea43e87", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
    {"name": "SpeedUp", "type": "Button", "id": "eb50ed54-226e-4b13-b06c-58ae456f3fd7", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
    {"name": "SpeedDown", "type": "Button", "id": "38566102-8f0b-4d78-b448-c72ff199ad30", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
    {"name": "StopFishing", "type": "Button", "id": "bc60d981-cd38-4942-8369-d498ba756bba", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false}
], "bindings": [
    {"name": "", "id": "d1092798-15a6-45ac-8396-90e694ea8037", "path": "<Keyboard>/a", "interactions": "", "processors": "", "groups": "", "action": "MoveLeft", "isComposite": false, "isPartOfComposite": false},
    {"name": "", "id": "ff84aa23-72ac-4df0-a0b5-757dee9c3dc7", "path": "<Keyboard>/d", "interactions": "", "processors": "", "groups": "", "action": "MoveRight", "isComposite": false, "isPartOfComposite": false},
    {"name": "", "id": "4d790267-f95a-4fb0-8652-ad23f85386dc", "path": "<Keyboard>/space", "interactions": "", "processors": "", "groups": "", "action": "Interact", "isComposite": false, "isPartOfComposite": false},
    {"name": "", "id": "1f3f408e-8b63-46d4-871a-aa3cd10a9bdf", "path": "<Keyboard>/w", "interactions": "", "processors": "", "groups": "", "action": "SpeedUp", "isComposite": false, "isPartOfComposite": false},
    {"name": "", "id": "ea9826ea-76c2-4957-99f6-00ea924c1cf3", "path": "<Keyboard>/s", "interactions": "", "processors": "", "groups": "", "action": "SpeedDown", "isComposite": false, "isPartOfComposite": false},
    {"name": "", "id": "a5e1a1c9-1baa-4e4e-9de1-71d0c5ddc1e3", "path": "<Keyboard>/r", "interactions": "", "processors": "", "groups": "", "action": "StopFishing", "isComposite": false, "isPartOfComposite": false}
]}], "controlSchemes": []}
)json";

// Looks for just the names the constructor caches, so further maps or actions pass, while one
// renamed action fails the whole asset. The lookups leave out the throw flag because a missing
// name is an expected answer here.
bool HasPlayerControls(const eng::InputActionAsset& asset) {
    eng::InputActionMap* map = asset.FindActionMap("Player");
    if (!map) return false;
    for (const char* name : {"MoveLeft", "MoveRight", "Interact", "SpeedUp", "SpeedDown", "StopFishing"})
        if (!map->FindAction(name)) return false;
    return true;
}

// A binding to a control no device feeds leaves its action dead without a word: name the
// first one found.
bool BindingsReachDevices(const eng::InputActionAsset& asset) {
    // Only bindings that exist are tested: an action without a binding passes, and an empty list
    // gives true.
    for (const eng::InputBinding& b : asset.bindings()) {
        if (b.isComposite) continue;  // a composite's own path names its kind; its parts carry the controls
        std::string why;
        if (eng::InputSystemService::IsDeviceControl(b.path, &why)) continue;
        eng::Log::Error("{}: the binding {} of the action {} in {} {}", kAssetName, eng::JsonForLog(b.path),
                        eng::JsonForLog(b.action), kAssetPath, eng::SafeLogText(why));
        return false;
    }
    return true;
}

// A missing file and a rejected one end in the same fallback. The built-in text goes straight to
// FromJson, without ReadAsset's checks of names and bindings, so an edit to it must keep the six
// actions itself.
std::unique_ptr<eng::InputActionAsset> LoadAsset() {
    std::unique_ptr<eng::InputActionAsset> asset;
    if (auto text = eng::Resources::LoadText(kAssetPath))
        asset = InputControls::ReadAsset(*text);
    else
        eng::Log::Error("{}: {} is missing from the assets or cannot be used", kAssetName, kAssetPath);
    if (asset) return asset;
    eng::Log::Error("{}: using the controls built into the program", kAssetName);
    return eng::InputActionAsset::FromJson(kBuiltIn, kAssetName);
}

const std::vector<eng::InputBinding> kNoBindings;
const std::vector<eng::InputControlScheme> kNoSchemes;
const std::vector<eng::InputAction*> kNoActions;

}  // namespace

const char* InputControls::BuiltInDescription() { return kBuiltIn; }

std::unique_ptr<eng::InputActionAsset> InputControls::ReadAsset(std::string_view text) {
    auto asset = eng::InputActionAsset::FromJson(text, kAssetName);
    if (!asset) return nullptr;
    if (!HasPlayerControls(*asset)) {
        eng::Log::Error("{}: the map \"Player\" or one of its six actions is missing from {}", kAssetName, kAssetPath);
        return nullptr;
    }
    // The fault is already logged by the check, and returning here destroys the rejected asset
    // with its unique_ptr.
    if (!BindingsReachDevices(*asset)) return nullptr;
    return asset;
}

InputControls::InputControls() {
    asset = LoadAsset();
    if (!asset) return;  // only if the built-in text itself were broken; logged by the reader
    // The throw flag is on from here because a loaded file has passed HasPlayerControls; a name
    // not found now means that the list there and the names here no longer agree.
    m_Player = asset->FindActionMap("Player", true);
    if (!m_Player) return;
    m_Player_MoveLeft = m_Player->FindAction("MoveLeft", true);
    m_Player_MoveRight = m_Player->FindAction("MoveRight", true);
    m_Player_Interact = m_Player->FindAction("Interact", true);
    m_Player_SpeedUp = m_Player->FindAction("SpeedUp", true);
    m_Player_SpeedDown = m_Player->FindAction("SpeedDown", true);
    m_Player_StopFishing = m_Player->FindAction("StopFishing", true);
}

// Members are destroyed in reverse order of declaration, so the callback handles go before the
// asset, which is declared first.
InputControls::~InputControls() = default;

// Callbacks come off while the actions they are registered on still exist, so the asset is reset
// last. A second call finds empty containers and null pointers and changes nothing.
void InputControls::Dispose() {
    for (auto& [receiver, handles] : m_PlayerActionsCallbackHandles)
        for (auto& h : handles) h.UnRegister();
    m_PlayerActionsCallbackHandles.clear();
    m_PlayerActionsCallbackInterfaces.clear();
    m_Player = nullptr;
    m_Player_MoveLeft = m_Player_MoveRight = m_Player_Interact = nullptr;
    m_Player_SpeedUp = m_Player_SpeedDown = m_Player_StopFishing = nullptr;
    asset.reset();
}

const std::vector<eng::InputBinding>& InputControls::bindings() const {
    return asset ? asset->bindings() : kNoBindings;
}

eng::InputAction* InputControls::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
    return asset ? asset->FindAction(actionNameOrId, throwIfNotFound) : nullptr;
}

int InputControls::FindBinding(const eng::InputBinding& bindingMask, eng::InputAction*& action) const {
    // Cleared first, so that without an asset the caller gets -1 and a null action, not whatever
    // the variable held before.
    action = nullptr;
    return asset ? asset->FindBinding(bindingMask, action) : -1;
}

std::optional<eng::InputBinding> InputControls::bindingMask() const {
    return asset ? asset->bindingMask() : std::nullopt;
}

void InputControls::SetBindingMask(std::optional<eng::InputBinding> mask) {
    if (asset) asset->SetBindingMask(std::move(mask));
}

std::optional<std::vector<std::string>> InputControls::devices() const {
    return asset ? asset->devices() : std::nullopt;
}

void InputControls::SetDevices(std::optional<std::vector<std::string>> devices) {
    if (asset) asset->SetDevices(std::move(devices));
}

const std::vector<eng::InputControlScheme>& InputControls::controlSchemes() const {
    return asset ? asset->controlSchemes() : kNoSchemes;
}

bool InputControls::Contains(const eng::InputAction* action) const { return asset && asset->Contains(action); }

void InputControls::Enable() {
    if (asset) asset->Enable();
}

void InputControls::Disable() {
    if (asset) asset->Disable();
}

// begin() and end() each call this separately, so both must get the same vector; without an asset
// that is kNoActions, and a range loop runs zero times.
const std::vector<eng::InputAction*>& InputControls::GetEnumerator() const {
    return asset ? asset->actions() : kNoActions;
}

// ---- PlayerActions ----

void InputControls::PlayerActions::Enable() const {
    if (Get()) Get()->Enable();
}

void InputControls::PlayerActions::Disable() const {
    if (Get()) Get()->Disable();
}

// The map pointer is null after Dispose or a failed load, which reads as not enabled.
bool InputControls::PlayerActions::enabled() const { return Get() && Get()->enabled(); }

// Hooks one receiver to the six actions. Each action's started, performed and canceled events go
// to the same method, so a full registration leaves 18 handles, and the receiver has to tell the
// phases apart from the context.
void InputControls::PlayerActions::AddCallbacks(IPlayerActions* instance) const {
    auto& list = m_Wrapper->m_PlayerActionsCallbackInterfaces;
    // A receiver added twice would hear every event twice, so a repeated one is ignored, as is
    // null.
    if (!instance || std::find(list.begin(), list.end(), instance) != list.end()) return;
    list.push_back(instance);
    using Context = eng::InputAction::CallbackContext;
    using Method = void (IPlayerActions::*)(const Context&);
    const std::pair<eng::InputAction*, Method> slots[] = {
        {MoveLeft(), &IPlayerActions::OnMoveLeft},   {MoveRight(), &IPlayerActions::OnMoveRight},
        {Interact(), &IPlayerActions::OnInteract},   {SpeedUp(), &IPlayerActions::OnSpeedUp},
        {SpeedDown(), &IPlayerActions::OnSpeedDown}, {StopFishing(), &IPlayerActions::OnStopFishing},
    };
    // Creates the receiver's entry even if every action is null; it then stays empty and is still
    // removed normally.
    auto& handles = m_Wrapper->m_PlayerActionsCallbackHandles[instance];
    for (const auto& slot : slots) {
        eng::InputAction* action = slot.first;
        const Method method = slot.second;  // a plain variable: clang 14 cannot capture a structured binding
        if (!action) continue;
        // Holds the receiver as a raw pointer, so it must be taken off with RemoveCallbacks or
        // SetCallbacks before it is destroyed.
        auto call = [instance, m = method](const Context& c) { (instance->*m)(c); };
        handles.push_back(action->started.Register(call));
        handles.push_back(action->performed.Register(call));
        handles.push_back(action->canceled.Register(call));
    }
}

// Touches only the handle map, never the receiver list; the callers update the list themselves. An
// unknown receiver is ignored.
void InputControls::PlayerActions::UnregisterCallbacks(IPlayerActions* instance) const {
    auto& all = m_Wrapper->m_PlayerActionsCallbackHandles;
    auto it = all.find(instance);
    if (it == all.end()) return;
    for (auto& h : it->second) h.UnRegister();
    all.erase(it);
}

void InputControls::PlayerActions::RemoveCallbacks(IPlayerActions* instance) const {
    auto& list = m_Wrapper->m_PlayerActionsCallbackInterfaces;
    auto it = std::find(list.begin(), list.end(), instance);
    if (it == list.end()) return;
    list.erase(it);
    UnregisterCallbacks(instance);
}

void InputControls::PlayerActions::SetCallbacks(IPlayerActions* instance) const {
    // Walks the list while taking callbacks off, which works because UnregisterCallbacks leaves
    // the list alone; RemoveCallbacks would erase from it in mid-loop. Passing null therefore just
    // removes every receiver, since AddCallbacks ignores null.
    for (IPlayerActions* r : m_Wrapper->m_PlayerActionsCallbackInterfaces) UnregisterCallbacks(r);
    m_Wrapper->m_PlayerActionsCallbackInterfaces.clear();
    AddCallbacks(instance);
}
