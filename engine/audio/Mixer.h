#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"

namespace engine {

// Our software mixer. Voices play clips at a volume and a pitch (which
// resamples: pitch 2 plays twice as fast, an octave up), looping or once,
// placed between the speakers and softened with distance, mixed into stereo
// float frames at the device rate and through a limiter that keeps the sum
// below full scale without folding it. The device's thread calls Mix;
// everything else runs on the main thread; one lock guards both.
//
// Levels never jump: a change of volume, place or pause slides over a few
// milliseconds, and a stopped voice fades out over the same time (its handle
// is stale at once). A voice starts at its full level: the clip's own attack
// is the sound. Copies of one clip started together (before the next mix, at
// the same place and pitch) would add up in step into one much louder sound:
// only the last of them is heard; the others play on silently.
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
        float pan = 0.0f;        // -1 left, 0 centre, 1 right
        float placeGain = 1.0f;  // the distance's share of the level
        float soften = 0.0f;     // 0 as recorded .. 1 dullest (far away)
    };
    struct Tuning {
        Limiter::Tuning limiter;
        float rampSeconds = 0.005f;       // a level change or a stop slides over this
        float softestCutoffHz = 1500.0f;  // the low-pass of a fully softened voice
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
        float pan = 0;
        float placeGain = 1;
    };

    static constexpr int kDefaultVoices = 64;

    explicit Mixer(int sampleRate = 48000, int voiceCount = kDefaultVoices)
        : Mixer(sampleRate, voiceCount, Tuning{}) {}
    Mixer(int sampleRate, int voiceCount, Tuning tuning);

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
    // Where a voice sounds: pan, the distance's gain and softening (Params' fields).
    void SetPlace(Handle h, float pan, float placeGain, float soften);
    // Playing or paused (not finished, not stopped).
    bool IsActive(Handle h) const;
    bool IsPaused(Handle h) const;
    double Position(Handle h) const;

    // Every voice of one owner (a source's own voice and its one-shots).
    void StopOwner(std::uint64_t owner);
    void SetOwnerPaused(std::uint64_t owner, bool paused);
    void SetOwnerPlace(std::uint64_t owner, float pan, float placeGain, float soften);
    void StopAll();
    // Multiplies everything (the listener's volume).
    void SetMasterVolume(float volume);
    // Holds every voice where it is, silent, until released.
    void SetPausedAll(bool paused);

    // Device thread: writes `frames` stereo frames (2 floats each), each
    // sample within the limiter's ceiling.
    void Mix(float* out, int frames);
    // The limiter's gain on the last frame mixed and its lowest so far.
    float limiterGain() const;
    float lowestLimiterGain() const;
    const Tuning& tuning() const { return tuning_; }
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
        float pan = 0;
        float placeGain = 1;
        float soften = 0;
        bool fading = false;   // stopped: sliding to silence, then free
        bool fresh = false;    // started since the last mix
        bool doubled = false;  // a later copy started with it sounds in its place
        // The gains applied on the last frame mixed, which slide to their targets.
        float leftGain = 0, rightGain = 0;
        float lowLeft = 0, lowRight = 0;  // the softening filter's state
    };
    struct Gains {
        float left, right;
    };
    Voice* Find(Handle h);
    const Voice* Find(Handle h) const;
    int PickVoice() const;
    Gains TargetGains(const Voice& v) const;
    // Lets a voice go: an audible one fades out, a silent one is freed at once.
    void Release(Voice& v);
    // Mixes `frames` device frames of one voice into `out`; false when it ended.
    bool Step(Voice& v, int frames, float* out);
    // The same, sliding the gains to `target` (kSlide) and softening (kSoft) or not.
    template <bool kSlide, bool kSoft>
    bool Render(Voice& v, const Gains& target, float smooth, int frames, float* out);

    mutable std::mutex mutex_;
    int sampleRate_;
    Tuning tuning_;
    float rampPerFrame_;
    Limiter limiter_;
    std::vector<Voice> voices_;
    float master_ = 1.0f;
    bool pausedAll_ = false;
    std::uint64_t startCounter_ = 0;
    std::map<std::string, int> playCounts_;
};

}  // namespace engine
