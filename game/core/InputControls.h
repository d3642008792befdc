#pragma once
// The game's controls: the action asset "InputControls" with its one map "Player" of six
// buttons (walk left and right, interact, hook faster and slower, stop fishing). One shared
// instance lives for the whole run (InputManager::InputControls()).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/arch/Events.h"
#include "engine/input/InputActionAsset.h"

class InputControls {
public:
    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnMoveLeft(const eng::InputAction::CallbackContext& context) = 0;
        virtual void OnMoveRight(const eng::InputAction::CallbackContext& context) = 0;
        virtual void OnInteract(const eng::InputAction::CallbackContext& context) = 0;
        virtual void OnSpeedUp(const eng::InputAction::CallbackContext& context) = 0;
        virtual void OnSpeedDown(const eng::InputAction::CallbackContext& context) = 0;
        virtual void OnStopFishing(const eng::InputAction::CallbackContext& context) = 0;
    };

    // A cheap view of the map "Player"; make a new one whenever it is needed.
    struct PlayerActions {
        explicit PlayerActions(InputControls* wrapper) : m_Wrapper(wrapper) {}

        eng::InputAction* MoveLeft() const { return m_Wrapper->m_Player_MoveLeft; }
        eng::InputAction* MoveRight() const { return m_Wrapper->m_Player_MoveRight; }
        eng::InputAction* Interact() const { return m_Wrapper->m_Player_Interact; }
        eng::InputAction* SpeedUp() const { return m_Wrapper->m_Player_SpeedUp; }
        eng::InputAction* SpeedDown() const { return m_Wrapper->m_Player_SpeedDown; }
        eng::InputAction* StopFishing() const { return m_Wrapper->m_Player_StopFishing; }

        eng::InputActionMap* Get() const { return m_Wrapper->m_Player; }
        operator eng::InputActionMap*() const { return Get(); }
        void Enable() const;
        void Disable() const;
        bool enabled() const;

        // Nothing in the game uses receivers; the readers subscribe to single actions.
        void AddCallbacks(IPlayerActions* instance) const;
        void RemoveCallbacks(IPlayerActions* instance) const;
        void SetCallbacks(IPlayerActions* instance) const;

        InputControls* m_Wrapper;

    private:
        void UnregisterCallbacks(IPlayerActions* instance) const;
    };

    // Built from assets/input/InputControls.json. A missing or broken file (ReadAsset) is logged
    // as an error and the same controls are built from the copy carried in the program, so the
    // game stays playable.
    InputControls();
    InputControls(const InputControls&) = delete;
    InputControls& operator=(const InputControls&) = delete;
    ~InputControls();

    PlayerActions Player() { return PlayerActions(this); }

    const std::vector<eng::InputBinding>& bindings() const;
    eng::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;
    int FindBinding(const eng::InputBinding& bindingMask, eng::InputAction*& action) const;
    std::optional<eng::InputBinding> bindingMask() const;
    void SetBindingMask(std::optional<eng::InputBinding> mask);
    std::optional<std::vector<std::string>> devices() const;
    void SetDevices(std::optional<std::vector<std::string>> devices);
    const std::vector<eng::InputControlScheme>& controlSchemes() const;
    bool Contains(const eng::InputAction* action) const;
    void Enable();
    void Disable();
    const std::vector<eng::InputAction*>& GetEnumerator() const;
    std::vector<eng::InputAction*>::const_iterator begin() const { return GetEnumerator().begin(); }
    std::vector<eng::InputAction*>::const_iterator end() const { return GetEnumerator().end(); }
    // Destroys the asset; the action accessors read nullptr afterwards.
    void Dispose();

    // The text the program carries, the same as the asset file.
    static const char* BuiltInDescription();
    // The asset in text when the game can play with it: it reads, has the map "Player" with its
    // six actions, and every binding names a control a device feeds. Otherwise nullptr, with
    // the first fault in the log.
    static std::unique_ptr<eng::InputActionAsset> ReadAsset(std::string_view text);

    std::unique_ptr<eng::InputActionAsset> asset;

private:
    eng::InputActionMap* m_Player = nullptr;
    std::vector<IPlayerActions*> m_PlayerActionsCallbackInterfaces;
    // Callbacks are taken off by their handles: a receiver's method cannot be found again by
    // comparing functions.
    std::map<IPlayerActions*, std::vector<eng::arch::UnRegisterHandle>> m_PlayerActionsCallbackHandles;
    eng::InputAction* m_Player_MoveLeft = nullptr;
    eng::InputAction* m_Player_MoveRight = nullptr;
    eng::InputAction* m_Player_Interact = nullptr;
    eng::InputAction* m_Player_SpeedUp = nullptr;
    eng::InputAction* m_Player_SpeedDown = nullptr;
    eng::InputAction* m_Player_StopFishing = nullptr;
};
