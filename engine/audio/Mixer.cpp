#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;
float ClampPitch(float p) {
    return std::clamp(std::abs(p), kMinPitch, kMaxPitch);
}
float ClampVolume(float v) {
    return std::clamp(v, 0.0f, 4.0f);
}
}  // namespace

Mixer::Mixer(int sampleRate, int voiceCount)
    : sampleRate_(sampleRate), voices_(static_cast<std::size_t>(voiceCount)) {}

Mixer::Voice* Mixer::Find(Handle h) {
    if (h.index < 0 || h.index >= static_cast<int>(voices_.size())) return nullptr;
    Voice& v = voices_[static_cast<std::size_t>(h.index)];
    return v.clip && v.generation == h.generation ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(Handle h) const {
    return const_cast<Mixer*>(this)->Find(h);
}

int Mixer::PickVoice() const {
    int best = -1;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (!voices_[i].clip) return static_cast<int>(i);
    }
    // All busy: the quietest one-shot, else the quietest voice; the oldest on a tie.
    auto worse = [&](const Voice& a, const Voice& b) {
        if (a.oneShot != b.oneShot) return a.oneShot;
        if (a.volume != b.volume) return a.volume < b.volume;
        return a.started < b.started;
    };
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (best < 0 || worse(voices_[i], voices_[static_cast<std::size_t>(best)]))
            best = static_cast<int>(i);
    }
    return best;
}

Mixer::Handle Mixer::Start(std::shared_ptr<const AudioClip> clip, const Params& p) {
    if (!clip || voices_.empty()) return {};
    std::lock_guard lock(mutex_);
    const int index = PickVoice();
    Voice& v = voices_[static_cast<std::size_t>(index)];
    const std::uint32_t generation = v.generation + 1;
    v = Voice{};
    v.generation = generation;
    v.clip = std::move(clip);
    v.position =
        std::clamp(p.startSample, 0.0, static_cast<double>(std::max(0, v.clip->samples() - 1)));
    v.volume = ClampVolume(p.volume);
    v.pitch = ClampPitch(p.pitch);
    v.loop = p.loop;
    v.oneShot = p.oneShot;
    v.owner = p.owner;
    v.started = ++startCounter_;
    ++playCounts_[v.clip->name()];
    return {index, generation};
}

void Mixer::Stop(Handle h) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(h)) v->clip.reset();
}

void Mixer::SetPaused(Handle h, bool paused) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(h)) v->paused = paused;
}

void Mixer::SetVolume(Handle h, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(h)) v->volume = ClampVolume(volume);
}

void Mixer::SetPitch(Handle h, float pitch) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(h)) v->pitch = ClampPitch(pitch);
}

void Mixer::SetLoop(Handle h, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(h)) v->loop = loop;
}

void Mixer::Seek(Handle h, double sample) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(h)) {
        v->position =
            std::clamp(sample, 0.0, static_cast<double>(std::max(0, v->clip->samples() - 1)));
    }
}

bool Mixer::IsActive(Handle h) const {
    std::lock_guard lock(mutex_);
    return Find(h) != nullptr;
}

bool Mixer::IsPaused(Handle h) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(h);
    return v && v->paused;
}

double Mixer::Position(Handle h) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(h);
    return v ? v->position : 0.0;
}

void Mixer::StopOwner(std::uint64_t owner) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.clip && v.owner == owner) v.clip.reset();
    }
}

void Mixer::SetOwnerPaused(std::uint64_t owner, bool paused) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.clip && v.owner == owner) v.paused = paused;
    }
}

void Mixer::StopAll() {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        v.clip.reset();
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::SetPausedAll(bool paused) {
    std::lock_guard lock(mutex_);
    pausedAll_ = paused;
}

bool Mixer::Step(Voice& v, int frames, float* out) {
    const AudioClip& clip = *v.clip;
    const int n = clip.samples();
    if (n <= 0) return false;
    const double step = static_cast<double>(clip.frequency()) / sampleRate_ * v.pitch;
    const float* data = clip.data().data();
    const int channels = clip.channels();
    const float gain = v.volume * master_;
    for (int f = 0; f < frames; ++f) {
        if (v.position >= n) {
            if (!v.loop) return false;
            v.position = std::fmod(v.position, static_cast<double>(n));
        }
        // Linear interpolation between neighbouring samples; a loop wraps to its start.
        const int i0 = static_cast<int>(v.position);
        int i1 = i0 + 1;
        if (i1 >= n) i1 = v.loop ? 0 : i0;
        const float t = static_cast<float>(v.position - i0);
        float left, right;
        if (channels == 2) {
            left = data[2 * i0] + (data[2 * i1] - data[2 * i0]) * t;
            right = data[2 * i0 + 1] + (data[2 * i1 + 1] - data[2 * i0 + 1]) * t;
        } else {
            left = right = data[i0] + (data[i1] - data[i0]) * t;
        }
        out[2 * f] += left * gain;
        out[2 * f + 1] += right * gain;
        v.position += step;
    }
    if (v.position >= n && !v.loop) return false;
    return true;
}

void Mixer::Mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard lock(mutex_);
    if (pausedAll_) return;
    for (Voice& v : voices_) {
        if (!v.clip || v.paused) continue;
        if (!Step(v, frames, out)) v.clip.reset();
    }
    // Soft limit so many loud voices saturate gently instead of wrapping.
    for (int i = 0; i < 2 * frames; ++i) {
        const float s = out[i];
        out[i] = s > 1.0f || s < -1.0f ? std::tanh(s) : s;
    }
}

void Mixer::Advance(double seconds) {
    if (seconds <= 0) return;
    std::lock_guard lock(mutex_);
    if (pausedAll_) return;
    for (Voice& v : voices_) {
        if (!v.clip || v.paused) continue;
        const double n = v.clip->samples();
        v.position += seconds * v.clip->frequency() * v.pitch;
        if (v.position < n) continue;
        if (v.loop && n > 0) {
            v.position = std::fmod(v.position, n);
        } else {
            v.clip.reset();
        }
    }
}

std::vector<Mixer::VoiceInfo> Mixer::Voices() const {
    std::lock_guard lock(mutex_);
    std::vector<VoiceInfo> out;
    for (const Voice& v : voices_) {
        if (!v.clip) continue;
        out.push_back(
            {v.clip->name(), v.volume, v.pitch, v.loop, v.paused, v.oneShot, v.position, v.owner});
    }
    return out;
}

std::map<std::string, int> Mixer::PlayCounts() const {
    std::lock_guard lock(mutex_);
    return playCounts_;
}

int Mixer::activeVoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& v) { return v.clip != nullptr; }));
}

}  // namespace engine
