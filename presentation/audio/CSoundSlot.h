#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
class Random;
}

namespace zandrel {

using SoundClip = std::shared_ptr<const engine::AudioClip>;

// One clip slot of the sound bank: a single clip, or a list of variants of
// which each play takes one at random. An empty slot plays nothing.
class CSoundSlot {
public:
    enum eKind : int { SINGLE = 0, LIST = 1 };

    CSoundSlot(std::string name, eKind kind = SINGLE) : name_(std::move(name)), kind_(kind) {}

    const std::string& name() const { return name_; }
    bool isList() const { return kind_ == LIST; }
    const std::vector<SoundClip>& clips() const { return clips_; }
    bool empty() const { return clips_.empty(); }

    void Assign(std::vector<SoundClip> clips) { clips_ = std::move(clips); }
    // The slot's clip (the first of a list); none when empty.
    SoundClip Clip() const { return At(0); }
    // The element at a position of a position-indexed list; none when absent.
    SoundClip At(std::size_t index) const;
    // A uniformly chosen element; none when empty.
    SoundClip Pick(engine::Random& random) const;
    // True the first time an empty slot is asked for, so it is logged once.
    bool ReportMissing() const;

private:
    std::string name_;
    eKind kind_;
    std::vector<SoundClip> clips_;
    mutable bool reported_ = false;
};

}  // namespace zandrel
