#pragma once
// Reading the header of a RIFF/WAVE file, enough to know how long the sound lasts.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    uint32_t dataBytes = 0;  // bytes of sample data actually present in the file
    float length = 0;        // seconds
};

// True and the format for a PCM (integer or float) WAV file; false and a short reason in
// *error for anything else: a foreign or cut-short header, a compressed format, no data.
bool ReadWavFormat(const std::vector<uint8_t>& bytes, WavFormat& format, std::string* error);

}  // namespace eng
