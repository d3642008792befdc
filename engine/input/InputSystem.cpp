/*
 * Forwards path-based calls to the input service, which is fetched from the current engine on each
 * call, so no state is held here.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystemService.h"

namespace eng {

namespace {
template <class V>
bool Write(std::string_view path, V value) {
    // The first write to a virtual path creates its control.
    InputControl* c = InputSystem::service().FindOrAddControl(path);
    if (!c) {
        Log::Warning("No input control at \"{}\"", SafeLogText(path));
        return false;
    }
    // This sets only the on-screen source; readers see the result after the next Sample.
    c->Write(InputSource::OnScreen, value);
    return true;
}
}  // namespace

InputSystemService& InputSystem::service() { return Engine::Get().Service<InputSystemService>(); }

bool InputSystem::SetControlValue(std::string_view path, float value) { return Write(path, value); }
bool InputSystem::SetControlValue(std::string_view path, Vec2 value) { return Write(path, value); }

InputControl* InputSystem::FindControl(std::string_view path) { return service().FindControl(path); }

}  // namespace eng
