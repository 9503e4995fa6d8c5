#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/WorldSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine {

class Resources;
class SdlAudioOutput;

// Sound: the mixer, the device it plays on and the clip cache. Without a
// device (headless, or no sound card) a null device moves the voices on by
// each frame's real time, so what plays, where and for how long can still
// be asked by the game and by tests.
class AudioSystem : public WorldSystem {
public:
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

    void AfterUpdate(World& world) override;

private:
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<SdlAudioOutput> output_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    float volume_ = 1.0f;
    bool paused_ = false;
};

}  // namespace engine
