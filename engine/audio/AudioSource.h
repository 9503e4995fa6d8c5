#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine {

// Plays one clip at a time on its own voice, plus any number of one-shots
// on voices of their own. A spatial source is heard from where its object
// is, beside and away from the listener (panned, and quieter and duller with
// distance, followed every frame); any other is heard centred, as if at the
// listener. Setters act at once, also on a playing voice.
class AudioSource : public Component {
public:
    bool playOnAwake = false;
    float minDistance = 8.0f;   // world units: nearer than this, the full level as recorded
    float maxDistance = 60.0f;  // the level falls with distance up to here, then holds

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops the old one.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool spatial() const { return spatial_; }
    void SetSpatial(bool spatial);
    // Moves a spatial source's voices to where its object is now (the audio
    // system does it every frame).
    void UpdatePlace();

    // Starts the clip from the position set by SetTimeSamples (else from 0),
    // restarting it when it already plays.
    void Play();
    // Stops the clip and this source's one-shots.
    void Stop();
    void Pause();
    // Resumes where Pause left off; nothing when not paused.
    void UnPause();
    // Plays a clip once on a voice of its own at volume x `volumeScale`.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    // The clip is sounding (false while paused).
    bool isPlaying() const;
    bool isPaused() const;
    // Playback position in the clip's samples (0 once it has stopped).
    int timeSamples() const;
    void SetTimeSamples(int samples);
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Mixer* mixer() const;
    std::uint64_t ownerId() const { return reinterpret_cast<std::uintptr_t>(this); }
    float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }
    // The voice's pan, distance gain and softening, into `p`.
    void Place(Mixer::Params& p) const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool spatial_ = false;
    int startSample_ = 0;
    Mixer::Handle voice_;
};

}  // namespace engine
