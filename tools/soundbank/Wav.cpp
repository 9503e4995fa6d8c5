/*
 * Builds a WAV file in memory, a 44-byte header and then the samples, writing each number byte by
 * byte so the result is little-endian on any host.
 */
#include "tools/soundbank/Wav.h"

#include <cmath>

namespace soundbank {

std::string Wav(const std::vector<float>& samples, std::uint32_t rate) {
    std::string out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.reserve(44 + bytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44.
    u32(36 + bytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(bytes);
    for (float s : samples) {
        const float c = std::fmax(-1.0f, std::fmin(1.0f, s));
        // Scaling by 32767 keeps +1 within 16 bits.
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
    }
    return out;
}

}  // namespace soundbank
