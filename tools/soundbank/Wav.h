#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundbank {

// 16-bit mono PCM RIFF WAVE bytes of samples in -1..1 (clamped).
std::string Wav(const std::vector<float>& samples, std::uint32_t rate);

}  // namespace soundbank
