#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// Decoded sound: interleaved float samples in -1..1, one or two channels.
// Clips are shared and never change after loading.
class AudioClip {
public:
    AudioClip(std::string name, int frequency, int channels, std::vector<float> data);

    // The file's name without folder or extension; the game compares clips by it.
    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Length in samples per channel.
    int samples() const { return samples_; }
    float length() const {
        return frequency_ > 0 ? static_cast<float>(samples_) / frequency_ : 0.0f;
    }
    const std::vector<float>& data() const { return data_; }

    // Parses a RIFF WAVE file (PCM 8/16/24/32-bit or 32-bit float, mono or
    // stereo). Logs why and returns none for anything else.
    static std::shared_ptr<const AudioClip> FromWav(std::string_view bytes, std::string name,
                                                    std::string_view source);
    // A clip by resource path ("Sounds/Ollie", ".wav" implied), through the
    // audio system's cache when there is one. Logs and returns none when missing.
    static std::shared_ptr<const AudioClip> Load(World& world, std::string_view path);

private:
    std::string name_;
    int frequency_ = 0;
    int channels_ = 0;
    int samples_ = 0;
    std::vector<float> data_;
};

}  // namespace engine
