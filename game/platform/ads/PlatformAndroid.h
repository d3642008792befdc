#pragma once
// The Android bridge: every request is the host method of its name.
#include "game/platform/ads/AppPlatformBase.h"

namespace Quillmere {

class PlatformAndroid : public AppPlatformBase {};

}  // namespace Quillmere
