/*
 * Owns the mixer and decides what moves it on. When an output device opened, the device pulls from
 * the mixer; otherwise AfterUpdate moves it on by the frame's unscaled time, either silently or
 * through the capture. AfterUpdate places the followed sources first, so time moved on there is
 * heard with this frame's pan and gain. Clip requests go through a cache keyed by path, with the
 * uncached read behind it.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioOutput.h"

namespace engine {

AudioSystem::AudioSystem(bool openDevice) {
    if (openDevice) output_ = SdlAudioOutput::Open();
    // The device is opened first because the mixer takes its sample rate, and started last because
    // it needs the finished mixer.
    mixer_ = std::make_unique<Mixer>(output_ ? output_->sampleRate() : 48000);
    if (output_) output_->Start(*mixer_);
}

AudioSystem::~AudioSystem() {
    output_.reset();
}  // the device stops pulling before the mixer goes

std::shared_ptr<const AudioClip> AudioSystem::ReadClip(const Resources& resources,
                                                       std::string_view path) {
    const auto file = resources.ResolveFile(path, {".wav"});
    const auto bytes = file ? files::ReadAll(*file, files::FileKind::Media) : std::nullopt;
    if (!bytes) {
        Log::Errorf("# # # CAN'T FIND: {} !!!", path);
        return nullptr;
    }
    // The clip's name is the last part of the path without ".wav", so "Sounds/Ollie" and
    // "Sounds/Ollie.wav" both give "Ollie". Another dot in the name is kept.
    const auto slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (const auto dot = name.rfind('.'); dot != std::string::npos && name.substr(dot) == ".wav")
        name.resize(dot);
    return AudioClip::FromWav(*bytes, std::move(name), *file);
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(const Resources& resources,
                                                       std::string_view path) {
    // The key is the path as written: two spellings of one file are read and cached separately. A
    // remembered failure returns null from here without trying the disk again.
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    auto clip = ReadClip(resources, path);
    clips_.emplace(std::string(path), clip);  // a failure is remembered too, so it logs once
    return clip;
}

void AudioSystem::SetVolume(float volume) {
    volume_ = volume;
    mixer_->SetMasterVolume(volume_);
}

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    mixer_->SetPausedAll(paused_);
}

bool AudioSystem::IsPlaying(std::string_view clipName) const {
    for (const auto& v : mixer_->Voices()) {
        if (v.clip == clipName && !v.paused) return true;
    }
    return false;
}

// Pan by the bearing beside the listener; inverse-distance level and a
// duller sound from the near distance out to the far one.
AudioSystem::Place AudioSystem::PlaceOf(const Vector3& position, float minDistance,
                                        float maxDistance) const {
    const AudioListener* listener = listener_.get();
    if (!listener) return {};
    const Vector3 local = listener->transform().InverseTransformPoint(position);
    const float distance = glm::length(local);
    if (!std::isfinite(distance)) return {};
    // The floor keeps the gain above zero, and `farthest` is never below `nearest`, which
    // std::clamp needs of its bounds.
    const float nearest = std::max(0.01f, minDistance);
    const float farthest = std::max(nearest, maxDistance);
    Place place;
    // At the listener itself there is no bearing to divide out, so the pan stays 0. Elsewhere x /
    // distance is the sine of the bearing: local (3, 0, 4) gives 0.6, times a spread of 0.8 a pan
    // of 0.48.
    if (distance > 1e-3f)
        place.pan = tuning_.panSpread * std::clamp(local.x / distance, -1.0f, 1.0f);
    // With distances 8 and 60, a source at 16 gets gain 0.5, and from 60 outwards it holds at
    // about 0.13. Softening is linear instead: 0.5 at 34.
    place.gain = nearest / std::clamp(distance, nearest, farthest);
    place.soften = farthest > nearest
                       ? std::clamp((distance - nearest) / (farthest - nearest), 0.0f, 1.0f)
                       : 0.0f;
    return place;
}

void AudioSystem::SetListener(AudioListener* listener) {
    listener_ = listener;
}

AudioListener* AudioSystem::listener() const {
    return listener_.get();
}

void AudioSystem::Follow(AudioSource& source) {
    if (std::find(followed_.begin(), followed_.end(), &source) == followed_.end())
        followed_.emplace_back(source);
}

void AudioSystem::SetCapture(Capture capture) {
    capture_ = std::move(capture);
    captureDue_ = 0.0;
}

void AudioSystem::MixCapture(double seconds) {
    constexpr int kChunk = 1024;
    captureBuffer_.resize(2 * kChunk);
    // Whole frames are mixed now and the fraction is carried, so rounding does not add up over a
    // run. At 48000 Hz, 0.0167 s owes 801.6 frames: 801 go out and 0.6 waits for the next call.
    captureDue_ += std::max(0.0, seconds) * mixer_->sampleRate();
    auto frames = static_cast<long long>(captureDue_);
    captureDue_ -= static_cast<double>(frames);
    while (frames > 0) {
        const int n = static_cast<int>(std::min<long long>(frames, kChunk));
        mixer_->Mix(captureBuffer_.data(), n);
        capture_(captureBuffer_.data(), n);
        frames -= n;
    }
}

void AudioSystem::AfterUpdate(World& world) {
    // Lost sources must go before the loop below dereferences them. One that stopped being spatial
    // is dropped too, and needs Follow again to be tracked.
    std::erase_if(followed_, [](const Ref<AudioSource>& s) { return !s || !s->spatial(); });
    for (const Ref<AudioSource>& s : followed_)
        s->UpdatePlace();
    // The device already consumes the mixer's time; moving it on here as well would play it too
    // fast.
    if (output_) return;
    if (capture_) {
        MixCapture(world.clock().unscaledDeltaTime());
    } else {
        mixer_->Advance(world.clock().unscaledDeltaTime());
    }
}

}  // namespace engine
