#pragma once
// What a command reports when its line cannot run: more than one argument, or an argument it
// cannot read. Commands return it instead of throwing it.
#include <optional>
#include <string>

namespace AdEvent {

class CmdException {
public:
    CmdException() : message_("Exception of type 'AdEvent.CmdException' was thrown.") {}
    explicit CmdException(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// No value: the command ran.
using CmdResult = std::optional<CmdException>;

}  // namespace AdEvent
