#pragma once
// The start of a game in the current engine context, the same for the program and the tests:
// the kit settings of the run become the current ones, the host is the desktop host those
// settings describe (unless a host is installed already: a test's), the HTTP client is the one
// given (null keeps the one installed, which refuses every request until one is set), the
// build list is registered and its first scene loaded. The caller then runs the frames.
#include <memory>

#include "engine/platform/HttpClient.h"
#include "game/platform/settings/KitSettings.h"

namespace GameStart {

void Boot(const KitSettings& kit, std::unique_ptr<eng::HttpClient> http);

}  // namespace GameStart
