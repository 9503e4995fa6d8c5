/*
 * Decodes RIFF WAVE bytes into interleaved float samples. FromWav first walks the chunk list and
 * notes the format and the data, then checks the format, and only then converts, so a bad file is
 * refused before any sample buffer is made. Each refusal logs its reason and returns null. Load
 * chooses between the audio system's cache and a direct read.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxFrequency = 192000;

// Joins the bytes lowest first, as RIFF stores them, whatever the machine's byte order or the
// alignment. The caller must make sure that four bytes are there.
std::uint32_t U32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t U16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

float Sample(const unsigned char* p, int bits, bool isFloat) {
    if (isFloat) {
        float f = 0;
        // Copied rather than read through a float pointer, as p need not be aligned for a float.
        std::memcpy(&f, p, sizeof f);
        return f != f ? 0.0f : (f > 1.0f ? 1.0f : (f < -1.0f ? -1.0f : f));  // NaN and overs clamp
    }
    switch (bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 becomes -1 and 255 about 0.992.
            return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16:
            // The cast brings back the sign: bytes FF FF are -1, not 65535. Dividing by 32768 maps
            // the lowest value to exactly -1 and keeps the highest just below 1.
            return static_cast<std::int16_t>(p[0] | p[1] << 8) / 32768.0f;
        case 24: {
            // The three bytes go to the top of the word so that their sign bit becomes its sign
            // bit; the shift back by 8 then carries it down. Bytes FF FF FF end as -1.
            std::int32_t v = p[0] << 8 | p[1] << 16 | p[2] << 24;
            return static_cast<float>(v >> 8) / 8388608.0f;
        }
        default: {
            const std::int32_t v = static_cast<std::int32_t>(
                static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
            return static_cast<float>(v / 2147483648.0);
        }
    }
}

}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> data)
    : name_(std::move(name)), frequency_(frequency), channels_(channels), data_(std::move(data)) {
    // Counts whole frames, so leftover values at the end of the data are not part of the length.
    samples_ =
        channels_ > 0 ? static_cast<int>(data_.size() / static_cast<std::size_t>(channels_)) : 0;
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string_view b, std::string name,
                                                    std::string_view source) {
    auto fail = [&](std::string_view why) -> std::shared_ptr<const AudioClip> {
        Log::Errorf("# # # BAD SOUND: {}: {} !!!", source, why);
        return nullptr;
    };
    // The size test comes first because the substr calls need those 12 bytes. The length stored in
    // bytes 4 to 7 is not used.
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        return fail("not a RIFF WAVE file");
    std::uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t frequency = 0;
    bool haveFormat = false;
    std::string_view payload;
    bool haveData = false;
    // Goes on only while a full 8-byte chunk header is left, which the id and size reads rely on.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const std::uint64_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        // A truncated last chunk keeps what is there (some writers lie about data sizes).
        const std::size_t available =
            static_cast<std::size_t>(std::min<std::uint64_t>(size, b.size() - body));
        if (id == "fmt ") {
            // The fields read below end at byte 16, with the bit depth at 14 and 15.
            if (available < 16) return fail("format chunk too short");
            format = U16(b, body);
            channels = U16(b, body + 2);
            frequency = U32(b, body + 4);
            blockAlign = U16(b, body + 12);
            bits = U16(b, body + 14);
            // An extensible header keeps the real format tag in the first two bytes of its
            // sub-format, at offset 24, so 26 bytes are needed. In a shorter one the tag stays as
            // it is and is refused below.
            if (format == kFormatExtensible && available >= 26) format = U16(b, body + 24);
            haveFormat = true;
        } else if (id == "data") {
            payload = b.substr(body, available);
            haveData = true;
        }
        at = body + static_cast<std::size_t>(size) + (size & 1);  // chunks are padded to even sizes
        if (at < body) break;                                     // overflow guard
    }
    // Judged after the walk, so the format and data chunks may come in either order.
    if (!haveFormat) return fail("no format chunk");
    if (!haveData) return fail("no data chunk");
    const bool isFloat = format == kFormatFloat;
    if (format != kFormatPcm && !isFloat) return fail("only PCM and float samples are supported");
    if (channels < 1 || channels > 2) return fail("only mono and stereo are supported");
    if (frequency < 1000 || frequency > kMaxFrequency) return fail("sample rate out of range");
    const bool bitsOk =
        isFloat ? bits == 32 : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!bitsOk) return fail("unsupported sample size");
    const std::size_t bytesPerSample = bits / 8;
    // For 16-bit stereo this must be 2 * 2 = 4. As channels and bits are already checked, it also
    // means blockAlign is not zero in the division below.
    if (blockAlign != bytesPerSample * channels)
        return fail("block size does not match the format");

    // A partial frame at the end is dropped: 10 bytes of 4-byte frames give 2 frames. This keeps
    // both loops inside the payload.
    const std::size_t frames = payload.size() / blockAlign;
    std::vector<float> data(frames * channels);
    const auto* p = reinterpret_cast<const unsigned char*>(payload.data());
    float* out = data.data();
    const std::size_t count = data.size();
    if (!isFloat && bits == 16) {
        // The sound bank's own format, in one plain loop: every boot reads the
        // whole bank, and a debug build does not inline the general case.
        for (std::size_t i = 0; i < count; ++i, p += 2)
            out[i] = static_cast<std::int16_t>(p[0] | p[1] << 8) / 32768.0f;
    } else {
        for (std::size_t i = 0; i < count; ++i)
            out[i] = Sample(p + i * bytesPerSample, bits, isFloat);
    }
    return std::make_shared<const AudioClip>(std::move(name), static_cast<int>(frequency), channels,
                                             std::move(data));
}

std::shared_ptr<const AudioClip> AudioClip::Load(World& world, std::string_view path) {
    if (AudioSystem* audio = world.GetSystem<AudioSystem>())
        return audio->LoadClip(world.resources(), path);
    return AudioSystem::ReadClip(world.resources(), path);
}

}  // namespace engine
