// The input map as the game reads it; an asset it takes is enabled and run for a frame, and
// what the map holds reaches the log bounded and escaped.
#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "game/core/InputControls.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::Quiet(), true);
    static eng::Engine& engine = *new eng::Engine;  // kept to the end: the registry it uses goes first at exit
    (void)quiet;
    eng::LogCapture log;
    if (auto asset = InputControls::ReadAsset(fuzz::Text(data, size))) {
        asset->Enable();
        engine.Step();
        asset->Disable();
    }
    fuzz::CheckLogLines(log);
    return 0;
}
