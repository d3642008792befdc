#pragma once
// Messages from the host to the game: SendMessage(objectName, method, text). Queued messages
// are delivered on the main thread at the start of the next frame (the Input phase), to the
// handlers that components of the active object with that name registered under the method's
// name. Nothing is looked up from the message itself: a method nobody registered is dropped
// with a warning.
#include <functional>
#include <string>

namespace eng {

class Component;

namespace HostMessages {
using Handler = std::function<void(const std::string& text)>;
// A handler of owner's object; it goes with owner (destroyed) and is skipped while owner is
// disabled.
void Register(Component* owner, const std::string& method, Handler handler);
void UnregisterAll(Component* owner);
// Queues for the start of the next frame.
void Send(const std::string& objectName, const std::string& method, const std::string& text);
// Delivers at once; false when no registered handler took it.
bool SendNow(const std::string& objectName, const std::string& method, const std::string& text);
}  // namespace HostMessages

}  // namespace eng
