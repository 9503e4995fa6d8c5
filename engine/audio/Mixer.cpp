/*
 * Turns a set of voices into one stereo stream. Start fills a slot and hands back its index and
 * generation; calls that take a handle look the slot up through Find and change its wanted values,
 * not its audible gains. Mix then walks the slots: Step works out target gains and a filter
 * strength, Render slides the gains towards them while resampling the clip into the shared buffer,
 * and the limiter treats the sum last. A slot is free when its clip pointer is null, so ending a
 * voice means resetting that pointer. The private helpers take no lock and rely on their public
 * caller holding it.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;
// Folds a negative pitch to its size, so -2 plays forwards as 2. The floor keeps the read step
// above zero, so a pitch of 0 becomes a very slow 0.01.
float ClampPitch(float p) {
    return std::clamp(std::abs(p), kMinPitch, kMaxPitch);
}
float ClampVolume(float v) {
    return std::clamp(v, 0.0f, 4.0f);
}
}  // namespace

// rampPerFrame_ is the largest gain change allowed in one frame: 0.005 s at 48000 Hz is 240
// frames, so 1/240 each. The inner max keeps a zero ramp time from dividing by zero; a gain may
// then move a full unit in one frame.
Mixer::Mixer(int sampleRate, int voiceCount, Tuning tuning)
    : sampleRate_(sampleRate),
      tuning_(tuning),
      rampPerFrame_(1.0f / std::max(1.0f, tuning.rampSeconds * static_cast<float>(sampleRate))),
      limiter_(sampleRate, tuning.limiter),
      voices_(static_cast<std::size_t>(voiceCount)) {}

// The result points into voices_ and holds only while the lock does. A fading voice counts as gone
// though its tail is still heard, and the generation check turns away a handle whose slot has been
// given to a later Start.
Mixer::Voice* Mixer::Find(Handle h) {
    if (h.index < 0 || h.index >= static_cast<int>(voices_.size())) return nullptr;
    Voice& v = voices_[static_cast<std::size_t>(h.index)];
    return v.clip && !v.fading && v.generation == h.generation ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(Handle h) const {
    return const_cast<Mixer*>(this)->Find(h);
}

// Needs at least one voice, which Start checks, and then returns a valid index.
int Mixer::PickVoice() const {
    int best = -1;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (!voices_[i].clip) return static_cast<int>(i);
    }
    // A fading voice is nearly silent: its tail is cut short before anything sounding is.
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].fading) return static_cast<int>(i);
    }
    // All busy: the quietest one-shot, else the quietest voice; the oldest on a tie.
    auto worse = [&](const Voice& a, const Voice& b) {
        // One-shot or not outranks volume: with one-shots at 0.8 and 0.3 and a loop at 0.1, the
        // 0.3 one-shot is taken. The volume compared is the one set on the voice, without its
        // distance gain or the master.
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
    // Read before the slot is wiped: counting on from the previous tenant is what makes older
    // handles to this slot fail in Find.
    const std::uint32_t generation = v.generation + 1;
    v = Voice{};
    v.generation = generation;
    v.clip = std::move(clip);
    // The inner max gives an empty clip the range 0 to 0, since std::clamp needs its low bound not
    // above its high one.
    v.position =
        std::clamp(p.startSample, 0.0, static_cast<double>(std::max(0, v.clip->samples() - 1)));
    v.volume = ClampVolume(p.volume);
    v.pitch = ClampPitch(p.pitch);
    v.loop = p.loop;
    v.oneShot = p.oneShot;
    v.owner = p.owner;
    v.pan = std::clamp(p.pan, -1.0f, 1.0f);
    v.placeGain = std::clamp(p.placeGain, 0.0f, 1.0f);
    v.soften = std::clamp(p.soften, 0.0f, 1.0f);
    v.fresh = true;
    // Compares values after clamping, so the new voice's fields must be set first. Earlier copies
    // drop to zero gain without a slide, which can't be heard because a fresh voice has not been
    // mixed yet.
    for (Voice& other : voices_) {
        if (&other == &v || !other.fresh || other.fading || other.clip != v.clip) continue;
        if (other.pitch != v.pitch || other.position != v.position || other.pan != v.pan) continue;
        other.doubled = true;
        other.leftGain = other.rightGain = 0.0f;
    }
    // TargetGains reads volume, pan and placeGain, so this has to follow their assignment.
    const Gains start = TargetGains(v);
    v.leftGain = start.left;
    v.rightGain = start.right;
    v.started = ++startCounter_;
    ++playCounts_[v.clip->name()];
    return {index, generation};
}

void Mixer::Release(Voice& v) {
    // A copy that played silently beside this one, in step with it, takes over.
    for (Voice& other : voices_) {
        // Only a voice that was itself sounding passes its part on, and to one copy at most, or
        // the sound would double again. Copies that advance by equal steps keep equal positions,
        // so an exact comparison finds them unless one was moved or repitched.
        if (v.doubled || !other.doubled || other.fading || other.clip != v.clip) continue;
        if (other.pitch != v.pitch || other.position != v.position) continue;
        other.doubled = false;
        break;
    }
    if (v.leftGain == 0.0f && v.rightGain == 0.0f) {
        v.clip.reset();
        return;
    }
    // The owner is dropped because SetOwnerPaused doesn't skip fading voices and could otherwise
    // still reach this tail by its owner's id.
    v.fading = true;
    v.owner = 0;
}

void Mixer::Stop(Handle h) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(h)) Release(*v);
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

void Mixer::SetPlace(Handle h, float pan, float placeGain, float soften) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(h)) {
        v->pan = std::clamp(pan, -1.0f, 1.0f);
        v->placeGain = std::clamp(placeGain, 0.0f, 1.0f);
        v->soften = std::clamp(soften, 0.0f, 1.0f);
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

// Owner 0 matches the voices started without a source.
void Mixer::StopOwner(std::uint64_t owner) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.clip && !v.fading && v.owner == owner) Release(v);
    }
}

void Mixer::SetOwnerPaused(std::uint64_t owner, bool paused) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.clip && v.owner == owner) v.paused = paused;
    }
}

void Mixer::SetOwnerPlace(std::uint64_t owner, float pan, float placeGain, float soften) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.clip || v.fading || v.owner != owner) continue;
        v.pan = std::clamp(pan, -1.0f, 1.0f);
        v.placeGain = std::clamp(placeGain, 0.0f, 1.0f);
        v.soften = std::clamp(soften, 0.0f, 1.0f);
    }
}

void Mixer::StopAll() {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.clip && !v.fading) Release(v);
    }
}

// Reaches the voices through TargetGains, so they slide to the new level in the next mix.
void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = std::clamp(volume, 0.0f, 1.0f);
}

// Unlike pausing single voices, this makes Mix and Advance return early, so positions, gains and
// fresh marks stay exactly as they were.
void Mixer::SetPausedAll(bool paused) {
    std::lock_guard lock(mutex_);
    pausedAll_ = paused;
}

// A constant-power law that leaves the centre untouched: a source to one side
// keeps its level in the near speaker and fades from the far one.
Mixer::Gains Mixer::TargetGains(const Voice& v) const {
    if (v.paused || v.fading || v.doubled) return {0.0f, 0.0f};
    const float level = v.volume * master_ * v.placeGain;
    // Pan 0.5 gives the left side sqrt(0.5), about 0.71 of the level, and the right side all of
    // it; pan 1 silences the left.
    return {level * std::sqrt(std::min(1.0f, 1.0f - v.pan)),
            level * std::sqrt(std::min(1.0f, 1.0f + v.pan))};
}

bool Mixer::Step(Voice& v, int frames, float* out) {
    // An empty clip ends here, before Render could take a remainder by zero samples.
    if (v.clip->samples() <= 0) return false;
    const Gains target = TargetGains(v);
    // The softening: a one-pole low-pass from the top of hearing down to the softest cutoff.
    float smooth = 1.0f;
    if (v.soften > 0.0f) {
        // The cutoff falls evenly in octaves, not in hertz: with a softest cutoff of 1500, soften
        // 0.5 gives about 5477 Hz, and at 48000 Hz smooth becomes about 0.51.
        const float cutoff = 20000.0f * std::pow(tuning_.softestCutoffHz / 20000.0f, v.soften);
        smooth = 1.0f - std::exp(-6.2831853f * cutoff / static_cast<float>(sampleRate_));
    }
    // Decided once per block, so a steady, unsoftened voice runs a loop without ramp or filter
    // code.
    const bool slide = v.leftGain != target.left || v.rightGain != target.right;
    if (slide) {
        return smooth < 1.0f ? Render<true, true>(v, target, smooth, frames, out)
                             : Render<true, false>(v, target, smooth, frames, out);
    }
    return smooth < 1.0f ? Render<false, true>(v, target, smooth, frames, out)
                         : Render<false, false>(v, target, smooth, frames, out);
}

template <bool kSlide, bool kSoft>
bool Mixer::Render(Voice& v, const Gains& target, float smooth, int frames, float* out) {
    const AudioClip& clip = *v.clip;
    const int n = clip.samples();
    // Clip samples per device frame: a 44100 Hz clip on a 48000 Hz device at pitch 1 moves by
    // 0.91875.
    const double step = static_cast<double>(clip.frequency()) / sampleRate_ * v.pitch;
    const float* data = clip.data().data();
    const int channels = clip.channels();
    const bool stopping = v.paused || v.fading;
    const float ramp = rampPerFrame_;
    for (int f = 0; f < frames; ++f) {
        if constexpr (kSlide) {
            // A remaining difference smaller than the ramp passes through the clamp whole, so a
            // gain heading for 0 lands exactly on it, as the equality test below needs.
            v.leftGain += std::clamp(target.left - v.leftGain, -ramp, ramp);
            v.rightGain += std::clamp(target.right - v.rightGain, -ramp, ramp);
            // Once silent, a fading voice returns false and Mix frees it; a paused one returns
            // true and keeps its clip and position for resuming.
            if (stopping && v.leftGain == 0.0f && v.rightGain == 0.0f) return !v.fading;
        }
        // Tested before reading, so i0 stays below n. The remainder keeps the fraction by which a
        // loop overshot its end, so the seam doesn't shift the timing.
        if (v.position >= n) {
            if (!v.loop) return false;
            v.position = std::fmod(v.position, static_cast<double>(n));
        }
        // Linear interpolation between neighbouring samples; a loop wraps to its start.
        const int i0 = static_cast<int>(v.position);
        int i1 = i0 + 1;
        // At the last sample, a voice that plays once blends it with itself instead of reading
        // past the end.
        if (i1 >= n) i1 = v.loop ? 0 : i0;
        const float t = static_cast<float>(v.position - i0);
        float left, right;
        if (channels == 2) {
            left = data[2 * i0] + (data[2 * i1] - data[2 * i0]) * t;
            right = data[2 * i0 + 1] + (data[2 * i1 + 1] - data[2 * i0 + 1]) * t;
        } else {
            left = right = data[i0] + (data[i1] - data[i0]) * t;
        }
        if constexpr (kSoft) {
            v.lowLeft += (left - v.lowLeft) * smooth;
            v.lowRight += (right - v.lowRight) * smooth;
            left = v.lowLeft;
            right = v.lowRight;
        } else {
            // The filter state follows the plain signal too, so softening that sets in later
            // starts from the current sample and not from a stale one.
            v.lowLeft = left;
            v.lowRight = right;
        }
        out[2 * f] += left * v.leftGain;
        out[2 * f + 1] += right * v.rightGain;
        v.position += step;
    }
    // A voice that ran out on the block's last frame is reported now, which frees its slot one
    // block earlier.
    return !(v.position >= n && !v.loop);
}

void Mixer::Mix(float* out, int frames) {
    // Comes before the pause test, so a held mixer delivers silence and not the buffer's old
    // contents.
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard lock(mutex_);
    if (pausedAll_) return;
    for (Voice& v : voices_) {
        if (!v.clip) continue;
        v.fresh = false;
        // Skipping holds the position. Doubled voices have zero gains too but are still stepped,
        // as they must keep pace to take over.
        if (v.paused && v.leftGain == 0.0f && v.rightGain == 0.0f) continue;
        if (!Step(v, frames, out)) {
            v.clip.reset();
            v.fading = false;
        }
    }
    limiter_.Process(out, frames);
}

float Mixer::limiterGain() const {
    std::lock_guard lock(mutex_);
    return limiter_.gain();
}

float Mixer::lowestLimiterGain() const {
    std::lock_guard lock(mutex_);
    return limiter_.lowestGain();
}

void Mixer::Advance(double seconds) {
    if (seconds <= 0) return;
    std::lock_guard lock(mutex_);
    if (pausedAll_) return;
    for (Voice& v : voices_) {
        v.fresh = false;
        // Nothing is heard here, so a fade has no purpose and the slot is freed at once.
        if (v.fading) {
            v.clip.reset();
            v.fading = false;
        }
        if (!v.clip || v.paused) continue;
        const double n = v.clip->samples();
        // The same rate as in Render, by time: 0.5 s of a 44100 Hz clip at pitch 2 moves 44100
        // samples.
        v.position += seconds * v.clip->frequency() * v.pitch;
        if (v.position < n) continue;
        // A looping clip with no samples fails the n > 0 test and ends instead of wrapping by
        // zero.
        if (v.loop && n > 0) {
            v.position = std::fmod(v.position, n);
        } else {
            v.clip.reset();
        }
    }
}

// A snapshot copied under the lock. Doubled voices are listed with their set volume, though they
// are silent.
std::vector<Mixer::VoiceInfo> Mixer::Voices() const {
    std::lock_guard lock(mutex_);
    std::vector<VoiceInfo> out;
    for (const Voice& v : voices_) {
        if (!v.clip || v.fading) continue;
        out.push_back({v.clip->name(), v.volume, v.pitch, v.loop, v.paused, v.oneShot, v.position,
                       v.owner, v.pan, v.placeGain});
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
                                          [](const Voice& v) { return v.clip && !v.fading; }));
}

}  // namespace engine
