/*
 * Writes a 44-byte RIFF header and then the samples, putting out each number byte by byte, lowest
 * first, so the file is little-endian on any host.
 */
#include "WavWriter.h"

#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace resgen {

namespace {

void Put32(std::ofstream& out, std::uint32_t value)
{
    const char bytes[4] = { static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
        static_cast<char>((value >> 16) & 0xFF), static_cast<char>((value >> 24) & 0xFF) };
    out.write(bytes, 4);
}

void Put16(std::ofstream& out, std::uint16_t value)
{
    const char bytes[2] = { static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF) };
    out.write(bytes, 2);
}

} // namespace

void WavWriter::Write(const std::string& file, const std::vector<float>& samples)
{
    std::ofstream out(file, std::ios::binary);
    if (!out) {
        throw std::runtime_error("cannot write " + file);
    }
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // This size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data header make 36. One second, 44100 samples, gives 88200 data bytes and 88236 here.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, Synth::SAMPLE_RATE);
    Put32(out, Synth::SAMPLE_RATE * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float sample : samples) {
        // Clamping first keeps loud samples from wrapping round: 1.5 becomes 32767, -1.0 becomes
        // -32767 and 0.5 rounds to 16384.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
    }
    if (!out) {
        throw std::runtime_error("cannot write " + file);
    }
}

} // namespace resgen
