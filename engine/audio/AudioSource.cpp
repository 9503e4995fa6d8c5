/*
 * Plays sounds for one component through the mixer. Settings are stored here and passed on as they
 * change; without an audio system they are only stored. Play keeps a handle to its voice, while
 * one-shots are tied to the source only by owner id. Stop, pausing and placement go by owner and
 * reach both kinds, but volume, pitch, loop and position calls reach only the voice started by
 * Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/World.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

Mixer* AudioSource::mixer() const {
    AudioSystem* audio = world().GetSystem<AudioSystem>();
    return audio ? &audio->mixer() : nullptr;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves its playback alone.
    if (clip == clip_) return;
    if (Mixer* m = mixer()) m->Stop(voice_);
    voice_ = {};
    // A waiting start position belonged to the old clip.
    startSample_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    if (Mixer* m = mixer()) m->SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (Mixer* m = mixer()) m->SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (Mixer* m = mixer()) m->SetLoop(voice_, loop_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Changes the voice's volume instead of stopping it, so unmuting needs no restart.
    if (Mixer* m = mixer()) m->SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetSpatial(bool spatial) {
    if (spatial == spatial_) return;
    spatial_ = spatial;
    AudioSystem* audio = world().GetSystem<AudioSystem>();
    if (!audio) return;
    if (spatial_) audio->Follow(*this);
    Mixer::Params p;
    // When spatial was just switched off, Place leaves the defaults in p, and sending those clears
    // the old placement.
    Place(p);
    audio->mixer().SetOwnerPlace(ownerId(), p.pan, p.placeGain, p.soften);
}

void AudioSource::Place(Mixer::Params& p) const {
    if (!spatial_) return;
    const AudioSystem* audio = world().GetSystem<AudioSystem>();
    if (!audio) return;
    const AudioSystem::Place place =
        audio->PlaceOf(transform().position(), minDistance, maxDistance);
    p.pan = place.pan;
    p.placeGain = place.gain;
    p.soften = place.soften;
}

void AudioSource::UpdatePlace() {
    Mixer* m = mixer();
    if (!m || !spatial_) return;
    Mixer::Params p;
    Place(p);
    m->SetOwnerPlace(ownerId(), p.pan, p.placeGain, p.soften);
}

void AudioSource::Play() {
    Mixer* m = mixer();
    if (!m || !clip_ || !isActiveAndEnabled()) return;
    // Playing again replaces the earlier voice; one-shots of this source go on.
    m->Stop(voice_);
    Mixer::Params p;
    Place(p);
    p.volume = EffectiveVolume();
    p.pitch = pitch_;
    p.loop = loop_;
    p.startSample = startSample_;
    p.owner = ownerId();
    voice_ = m->Start(clip_, p);
    // A start position serves one Play. After SetTimeSamples(4410) on a stopped source, the next
    // Play starts at 4410 and the one after it at 0.
    startSample_ = 0;
}

void AudioSource::Stop() {
    startSample_ = 0;
    if (Mixer* m = mixer()) m->StopOwner(ownerId());
    voice_ = {};
}

void AudioSource::Pause() {
    if (Mixer* m = mixer()) m->SetOwnerPaused(ownerId(), true);
}

void AudioSource::UnPause() {
    if (Mixer* m = mixer()) m->SetOwnerPaused(ownerId(), false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    Mixer* m = mixer();
    if (!m || !clip || !isActiveAndEnabled()) return;
    Mixer::Params p;
    Place(p);
    p.volume = EffectiveVolume() * volumeScale;
    p.pitch = pitch_;
    p.owner = ownerId();
    p.oneShot = true;
    // The handle is not kept, so later volume or pitch changes do not reach this sound and
    // isPlaying does not count it.
    m->Start(std::move(clip), p);
}

bool AudioSource::isPlaying() const {
    const Mixer* m = mixer();
    return m && m->IsActive(voice_) && !m->IsPaused(voice_);
}

bool AudioSource::isPaused() const {
    const Mixer* m = mixer();
    return m && m->IsPaused(voice_);
}

int AudioSource::timeSamples() const {
    const Mixer* m = mixer();
    if (m && m->IsActive(voice_)) return static_cast<int>(m->Position(voice_));
    // With no active voice this is where the next Play will start.
    return startSample_;
}

void AudioSource::SetTimeSamples(int samples) {
    if (samples < 0) samples = 0;
    Mixer* m = mixer();
    if (m && m->IsActive(voice_)) {
        m->Seek(voice_, samples);
        return;
    }
    startSample_ = samples;
}

float AudioSource::time() const {
    return clip_ && clip_->frequency() > 0 ? static_cast<float>(timeSamples()) / clip_->frequency()
                                           : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    // Half a second at 44100 Hz becomes sample 22050; a negative time ends up at 0.
    if (clip_) SetTimeSamples(static_cast<int>(seconds * clip_->frequency()));
}

void AudioSource::OnEnable() {
    // Runs on each enable, not just the first.
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
