#include "game/world/Key.h"

namespace GameLogic::Components::Door {
void Key::UseKey() {}
}  // namespace GameLogic::Components::Door
