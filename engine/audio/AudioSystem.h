#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/WorldSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine {

class AudioListener;
class AudioSource;
class Resources;
class SdlAudioOutput;

// Sound: the mixer, the device it plays on, the clip cache and the listener
// that spatial sources are placed around. Without a device (headless, or no
// sound card) a null device moves the voices on by each frame's real time, so
// what plays, where and for how long can still be asked by the game and by
// tests; with a capture set it mixes that time for real and hands the frames
// over (a run's sound rendered headless, for its figures).
class AudioSystem : public WorldSystem {
public:
    struct Tuning {
        float panSpread = 0.8f;  // the pan of a source straight beside the listener
    };
    // How a spatial source is heard: pan -1..1, the distance's gain and softening 0..1.
    struct Place {
        float pan = 0.0f;
        float gain = 1.0f;
        float soften = 0.0f;
    };
    using Capture = std::function<void(const float* stereo, int frames)>;

    // `openDevice` tries the sound card and falls back to the null device.
    explicit AudioSystem(bool openDevice = false);
    ~AudioSystem() override;

    bool hasDevice() const { return output_ != nullptr; }
    Mixer& mixer() { return *mixer_; }
    const Mixer& mixer() const { return *mixer_; }

    // Cached by path; a missing or bad file logs once and returns none.
    std::shared_ptr<const AudioClip> LoadClip(const Resources& resources, std::string_view path);
    // Uncached read: "Sounds/Ollie" finds Sounds/Ollie.wav under the asset folders.
    static std::shared_ptr<const AudioClip> ReadClip(const Resources& resources,
                                                     std::string_view path);

    // The listener: a volume over everything, and a pause of everything.
    void SetVolume(float volume);
    float volume() const { return volume_; }
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    // What is sounding now (paused voices included, flagged).
    std::vector<Mixer::VoiceInfo> Voices() const { return mixer_->Voices(); }
    bool IsPlaying(std::string_view clipName) const;

    void SetListener(AudioListener* listener);
    AudioListener* listener() const;
    // Centred at full level when there is no listener.
    Place PlaceOf(const Vector3& position, float minDistance, float maxDistance) const;
    // Keeps a spatial source's voices placed as it and the listener move.
    void Follow(AudioSource& source);

    // Without a device: each frame's real time is mixed and handed to
    // `capture` in place of the null device's silent advance (none: stop).
    void SetCapture(Capture capture);
    bool capturing() const { return static_cast<bool>(capture_); }

    void AfterUpdate(World& world) override;

private:
    void MixCapture(double seconds);

    Tuning tuning_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<SdlAudioOutput> output_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    float volume_ = 1.0f;
    bool paused_ = false;
    Ref<AudioListener> listener_;
    std::vector<Ref<AudioSource>> followed_;
    Capture capture_;
    double captureDue_ = 0.0;  // frames owed to the capture, below one
    std::vector<float> captureBuffer_;
};

}  // namespace engine
