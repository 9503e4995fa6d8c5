/*
 * Looks up a slot's clips by position or at random, giving null past the end, and remembers when
 * an empty slot has been reported.
 */
#include "presentation/audio/CSoundSlot.h"

#include "engine/Random.h"

namespace zandrel {

SoundClip CSoundSlot::At(std::size_t index) const {
    return index < clips_.size() ? clips_[index] : nullptr;
}

SoundClip CSoundSlot::Pick(engine::Random& random) const {
    // A single clip needs no draw, so the random sequence is not advanced.
    if (clips_.size() <= 1) return Clip();
    return clips_[static_cast<std::size_t>(random.Range(0, static_cast<int>(clips_.size())))];
}

bool CSoundSlot::ReportMissing() const {
    if (reported_) return false;
    reported_ = true;
    return true;
}

}  // namespace zandrel
