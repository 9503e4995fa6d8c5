#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Mixer;

// The sound card through SDL2: its callback pulls frames from the mixer.
// Kept apart so nothing outside this file's source sees SDL.
class SdlAudioOutput {
public:
    // Opens the default device at 48 kHz stereo float (SDL converts if it
    // must); the real rate is in `sampleRate`. None, with a log line, when
    // there is no usable device.
    static std::unique_ptr<SdlAudioOutput> Open();
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    int sampleRate() const { return sampleRate_; }
    // Starts pulling from `mixer`, which must outlive this output.
    void Start(Mixer& mixer);

private:
    SdlAudioOutput() = default;
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    int sampleRate_ = 48000;
    Mixer* mixer_ = nullptr;
};

}  // namespace engine
