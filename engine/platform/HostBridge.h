#pragma once
// The bridge to the program's host (the phone application around the game, or the desktop
// stand-in). A host method is called by name with text arguments and answers nothing, an
// integer or a text; a failure comes back as an error message, never as an exception.
//
//     eng::HostResult r = eng::Host::Call("ShowBanner", {}, eng::HostReturn::Nothing);
//     if (!r.ok) eng::Log::Warning("{}", r.error);
//
// The bridge lives in the current engine context; without one every call fails with a message.
#include <memory>
#include <string>
#include <vector>

namespace eng {

enum class HostReturn { Nothing, Integer, Text };

struct HostResult {
    bool ok = false;
    std::string error;  // why it failed; empty when ok
    int integer = 0;    // for HostReturn::Integer
    std::string text;   // for HostReturn::Text
    static HostResult Fail(std::string why) {
        HostResult r;
        r.error = std::move(why);
        return r;
    }
};

class HostBridge {
public:
    virtual ~HostBridge() = default;
    virtual HostResult Call(const std::string& method, const std::vector<std::string>& args, HostReturn kind) = 0;
    // A static method of the host's player class rather than one of its activity. A host
    // without static methods fails every such call.
    virtual HostResult CallStatic(const std::string& method, const std::vector<std::string>& args, HostReturn kind) {
        (void)args;
        (void)kind;
        return HostResult::Fail("the host has no static method " + method);
    }
    // At the end of every frame (a host that answers later, or speaks first, does it here).
    virtual void OnFrameEnd() {}
};

namespace Host {
// Replaces the bridge of the current engine context (nullptr: no host).
void SetBridge(std::unique_ptr<HostBridge> bridge);
HostBridge* bridge();
// Calls the bridge; a missing bridge or anything the bridge throws becomes an error result.
HostResult Call(const std::string& method, const std::vector<std::string>& args, HostReturn kind);
HostResult CallStatic(const std::string& method, const std::vector<std::string>& args, HostReturn kind);
}  // namespace Host

}  // namespace eng
