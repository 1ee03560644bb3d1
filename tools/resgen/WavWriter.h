#pragma once

#include <string>
#include <vector>

namespace resgen {

// Writes mono 16-bit PCM WAV files at the synthesiser's 44.1 kHz, the
// format every SDL_mixer build reads.
class WavWriter {
public:
    static void Write(const std::string& file, const std::vector<float>& samples);
};

} // namespace resgen
