/*
 * Works out the sample layout and length of a WAV file held in memory without decoding any sound.
 * ReadWavFormat checks the twelve-byte file header, then walks the chunks in order, skipping those
 * it does not know, until a data chunk completes the result. The format chunk has to come first,
 * because its block alignment turns a byte count into sample frames. Each failed check leaves
 * through Fail, which stores a reason if the caller wants one and returns false.
 */
#include "engine/audio/WavFormat.h"

#include <cstring>

namespace eng {

namespace {
// Built byte by byte, so the little-endian fields read the same on any host and need no alignment.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}
}  // namespace

bool ReadWavFormat(const std::vector<uint8_t>& bytes, WavFormat& format, std::string* error) {
    const size_t size = bytes.size();
    const uint8_t* b = bytes.data();
    if (size < 12 || !Tag(b, "RIFF") || !Tag(b + 8, "WAVE")) return Fail(error, "not a RIFF/WAVE file");

    bool haveFormat = false;
    uint16_t blockAlign = 0;
    size_t pos = 12;
    while (pos + 8 <= size) {
        const uint8_t* chunk = b + pos;
        const uint32_t declared = U32(chunk + 4);
        const size_t body = pos + 8;
        const size_t available = size - body;
        if (Tag(chunk, "fmt ")) {
            if (declared < 16 || available < 16) return Fail(error, "format chunk too short");
            uint16_t code = U16(b + body);
            if (code == kExtensible) {
                // The real format code is the first two bytes of the sub-format GUID.
                if (declared < 40 || available < 40) return Fail(error, "extensible format chunk too short");
                // The sub-format GUID starts 24 bytes into the chunk body, hence the need for 40
                // bytes above.
                code = U16(b + body + 24);
            }
            if (code != kPcm && code != kFloat) return Fail(error, "not PCM (compressed formats are not supported)");
            format.channels = U16(b + body + 2);
            format.sampleRate = static_cast<int>(U32(b + body + 4));
            blockAlign = U16(b + body + 12);
            format.bitsPerSample = U16(b + body + 14);
            const int bits = format.bitsPerSample;
            // A rate too big for an int turns negative in the cast and is caught here as well.
            if (format.channels <= 0 || format.sampleRate <= 0 || format.sampleRate > 1'000'000)
                return Fail(error, "bad channel count or sample rate");
            if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return Fail(error, "bad sample size");
            if (code == kFloat && bits != 32) return Fail(error, "bad sample size");
            // Compared as ints, so a large channel count cannot wrap into a match. Passing also
            // means blockAlign is not zero, which the divisions below rely on.
            if (blockAlign != format.channels * (bits / 8)) return Fail(error, "bad block alignment");
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            if (!haveFormat) return Fail(error, "data before the format chunk");
            // Writers that stream sometimes leave the size unset; trust what is really there.
            const size_t present = declared < available ? declared : available;
            // An incomplete last frame is dropped: 1003 bytes with a block of 4 count as 1000.
            format.dataBytes = static_cast<uint32_t>(present - present % blockAlign);
            // For 16-bit stereo at 44100 Hz, 176400 bytes in blocks of 4 are 44100 frames, or 1
            // second.
            format.length = static_cast<float>(static_cast<double>(format.dataBytes / blockAlign) / format.sampleRate);
            return true;
        }
        if (declared > available) break;
        // A 5-byte body moves on by 6. The check above keeps the skipped body inside the file.
        pos = body + declared + (declared & 1u);  // chunks are padded to even sizes
    }
    return Fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

}  // namespace eng
