/*
 * Connects SDL's pull-style audio to a Mixer. Open brings up the audio subsystem and a device that
 * is still paused; Start hands over the mixer and unpauses it. From then on SDL calls Callback on
 * its own thread whenever it wants more frames.
 */
#include "engine/audio/SdlAudioOutput.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/audio/Mixer.h"

namespace engine {

namespace {
constexpr int kWantedRate = 48000;
constexpr int kBufferFrames =
    1024;  // ~21 ms: short enough for taps, long enough for llvmpipe stalls
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warningf("Sound is off: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = kWantedRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = out.get();
    // Only the rate may differ from the request, which is why have.freq is read back below;
    // Callback can count on two floats per frame.
    out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (out->device_ == 0) {
        Log::Warningf("Sound is off: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    out->sampleRate_ = have.freq;
    return out;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Start(Mixer& mixer) {
    // The lock keeps the callback out while the pointer changes, as both threads use it.
    SDL_LockAudioDevice(device_);
    mixer_ = &mixer;
    SDL_UnlockAudioDevice(device_);
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioOutput::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    // A stereo frame is 8 bytes, so 8192 bytes are 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    if (!out->mixer_) {
        SDL_memset(stream, 0, static_cast<std::size_t>(bytes));
        return;
    }
    out->mixer_->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
