// WAV headers as audio clips are read: any bytes give a format or a reason, and a format
// that is taken describes sound the file really holds.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "engine/audio/WavFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    eng::WavFormat format;
    std::string why;
    if (!eng::ReadWavFormat(bytes, format, &why)) {
        if (why.empty()) std::abort();
        return 0;
    }
    if (format.dataBytes > size || format.channels <= 0 || format.sampleRate <= 0 || format.bitsPerSample <= 0 ||
        !std::isfinite(format.length) || format.length < 0)
        std::abort();
    return 0;
}
