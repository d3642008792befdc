#pragma once
// A door (barrier) that opens once every key it lists is open; its lights count the keys still
// closed, from the first light on. The open state is not stored: it follows from the keys at
// every load, and an opened door narrows again as the hub loads.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace GameLogic::Components::Door {

class Key;

class DoorController : public eng::Component {
public:
    static constexpr float kOpenSeconds = 1.5f;

    // No list at all (nullopt) is a door that never opens; an empty list counts as all open.
    std::optional<std::vector<eng::Ref<Key>>> keys;
    std::vector<eng::Ref<eng::GameObject>> lights;

    // Checks the keys, refreshes the lights and opens the door when every key is open.
    bool TryOpenDoor();
    // The opening tween alone: the door's x scale goes to 0.
    void OpenDoor();

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    bool AllKeysOpen() const;
    void RefreshLights();
};

}  // namespace GameLogic::Components::Door
