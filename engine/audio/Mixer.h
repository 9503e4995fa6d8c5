#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Our software mixer. Voices play clips at a volume and a pitch (which
// resamples: pitch 2 plays twice as fast, an octave up), looping or once,
// mixed into stereo float frames at the device rate. The device's thread
// calls Mix; everything else runs on the main thread; one lock guards both.
//
// A voice is named by a handle that goes stale once the voice is reused, so
// an old handle can never stop someone else's sound.
class Mixer {
public:
    struct Handle {
        int index = -1;
        std::uint32_t generation = 0;
        explicit operator bool() const { return index >= 0; }
    };
    struct Params {
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        double startSample = 0.0;  // position in the clip, in its own samples
        std::uint64_t owner = 0;   // the source that started it (0: none)
        bool oneShot = false;
    };
    // What a voice is doing, for the game's queries and for tests.
    struct VoiceInfo {
        std::string clip;
        float volume = 0;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool oneShot = false;
        double position = 0;  // samples of the clip
        std::uint64_t owner = 0;
    };

    static constexpr int kDefaultVoices = 64;

    explicit Mixer(int sampleRate = 48000, int voiceCount = kDefaultVoices);

    int sampleRate() const { return sampleRate_; }
    int voiceCount() const { return static_cast<int>(voices_.size()); }

    // Takes a free voice, else steals the quietest one-shot, else the
    // quietest voice. Returns none only for a missing clip.
    Handle Start(std::shared_ptr<const AudioClip> clip, const Params& params);
    void Stop(Handle h);
    void SetPaused(Handle h, bool paused);
    void SetVolume(Handle h, float volume);
    void SetPitch(Handle h, float pitch);
    void SetLoop(Handle h, bool loop);
    void Seek(Handle h, double sample);
    // Playing or paused (not finished, not stopped).
    bool IsActive(Handle h) const;
    bool IsPaused(Handle h) const;
    double Position(Handle h) const;

    // Every voice of one owner (a source's own voice and its one-shots).
    void StopOwner(std::uint64_t owner);
    void SetOwnerPaused(std::uint64_t owner, bool paused);
    void StopAll();
    // Multiplies everything (the listener's volume).
    void SetMasterVolume(float volume);
    // Holds every voice where it is, silent, until released.
    void SetPausedAll(bool paused);

    // Device thread: writes `frames` stereo frames (2 floats each).
    void Mix(float* out, int frames);
    // The null device: moves every voice on by real time without output.
    void Advance(double seconds);

    std::vector<VoiceInfo> Voices() const;
    int activeVoiceCount() const;
    // How many times each clip (by name) has been started, for run reports.
    std::map<std::string, int> PlayCounts() const;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        std::uint32_t generation = 0;
        double position = 0;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool oneShot = false;
        std::uint64_t owner = 0;
        std::uint64_t started = 0;  // start order, for stealing
    };
    Voice* Find(Handle h);
    const Voice* Find(Handle h) const;
    int PickVoice() const;
    // Mixes `frames` device frames of one voice into `out`; false when it ended.
    bool Step(Voice& v, int frames, float* out);

    mutable std::mutex mutex_;
    int sampleRate_;
    std::vector<Voice> voices_;
    float master_ = 1.0f;
    bool pausedAll_ = false;
    std::uint64_t startCounter_ = 0;
    std::map<std::string, int> playCounts_;
};

}  // namespace engine
