#pragma once
// How the desktop host answers: Grant answers a rewarded video with the reward at the start of
// the next frame, Decline never answers, Fail answers every call with an error. The kit
// settings name it ("hostMode"), so it stands apart from the host itself.
#include <string>

namespace Quillmere {

enum class DesktopHostMode { Grant, Decline, Fail };

// "grant", "decline", "fail"; false for anything else.
inline bool ParseDesktopHostMode(const std::string& text, DesktopHostMode& out) {
    if (text == "grant") out = DesktopHostMode::Grant;
    else if (text == "decline") out = DesktopHostMode::Decline;
    else if (text == "fail") out = DesktopHostMode::Fail;
    else return false;
    return true;
}

}  // namespace Quillmere
