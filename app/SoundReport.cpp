/*
 * Measures a run's mixed sound and sums it up as JSON. Attach hooks a capture into the audio
 * system, so mixed buffers pass through Add to the meter and, if a path was given, to the file.
 * Observe sets the music flag that Add hands on with later buffers, and logs page changes against
 * captured time. Finish ends the capture and uses that log to name the page of each moment.
 * Without a prior Attach there is no meter, and Observe and Finish return at once.
 */
#include "app/SoundReport.h"

#include <algorithm>
#include <cmath>

#include "core/CGame.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "presentation/audio/CMusicManager.h"

namespace zandrel {

namespace {

constexpr int kLoudestMoments = 5;
constexpr double kMomentSpacing = 2.0;  // s between two of the loudest moments listed

// To `places` decimals, so the report reads 0.1 and not 0.10000000000000001.
double Round(double v, int places = 1) {
    // Scales up, rounds, scales back: 3.14159 to 2 places goes 314.159, 314, 3.14. Halves go away
    // from zero, so -2.25 becomes -2.3.
    const double scale = std::pow(10.0, places);
    return std::round(v * scale) / scale;
}

}  // namespace

bool SoundReport::Attach(engine::AudioSystem& audio, const std::string& path) {
    audio_ = &audio;
    path_ = path;
    meter_ = std::make_unique<engine::MixMeter>(audio.mixer().sampleRate());
    if (!path.empty()) {
        file_ = engine::WavWriter::Open(path, audio.mixer().sampleRate());
        if (!file_) return false;
    }
    // The callback holds `this`, so the report must stay at its address until Finish removes the
    // capture.
    audio.SetCapture([this](const float* stereo, int frames) { Add(stereo, frames); });
    return true;
}

void SoundReport::Add(const float* stereo, int frames) {
    // The flag dates from the last Observe, so a buffer is judged by the state the game was in
    // then.
    meter_->Add(stereo, frames, musicExpected_);
    if (file_) file_->Write(stereo, frames);
    frames_ += frames;
}

bool SoundReport::MusicExpected(const CGame& game) {
    const CMusicManager* music = game.MusicManager.get();
    if (!music || music->musicVolume <= 0.0f || music->gameMusicPaused) return false;
    // Asks for a clip, not for playback: a source that has its song but gives no sound still
    // counts as music expected.
    return std::any_of(music->audioSources.begin(), music->audioSources.end(),
                       [](const auto& s) { return s && s->clip(); });
}

void SoundReport::Observe(const CGame& game, const std::string& page) {
    if (!meter_) return;
    musicExpected_ = MusicExpected(game);
    // Only a change of page adds an entry. Its time is audio captured so far, 96000 frames at
    // 48000 Hz being 2.0 s, so starts never decrease, which PageAt relies on.
    if (pages_.empty() || pages_.back().second != page)
        pages_.emplace_back(static_cast<double>(frames_) / meter_->sampleRate(), page);
}

// The last page opened at or before `seconds`. With A at 1.0 and B at 4.0, 3.0 gives A, 4.0 gives
// B and 0.5 gives LAUNCH.
std::string SoundReport::PageAt(double seconds) const {
    std::string page = "LAUNCH";
    for (const auto& [start, name] : pages_) {
        if (start > seconds) break;
        page = name;
    }
    return page;
}

nlohmann::ordered_json SoundReport::Finish() {
    if (!meter_) return {};
    // Comes before the close, so no later buffer is written to a closed file.
    if (audio_) audio_->SetCapture({});
    if (file_ && !file_->Close())
        engine::Log::Errorf("Could not finish the sound capture {}", path_);
    const engine::MixMeter::Figures f = meter_->Result();
    // The loudest 400 ms blocks, each at least kMomentSpacing from a louder one.
    auto blocks = meter_->loudness().Momentary();
    nlohmann::ordered_json loudest = nlohmann::ordered_json::array();
    for (int i = 0; i < kLoudestMoments && !blocks.empty(); ++i) {
        const auto top = std::max_element(blocks.begin(), blocks.end());
        // The maximum being silent means all blocks left are silent or masked, so the list may
        // hold fewer than five.
        if (*top <= engine::LoudnessMeter::kSilent) break;
        const auto index = static_cast<std::size_t>(top - blocks.begin());
        const double at = 0.1 * static_cast<double>(index);
        loudest.push_back({{"seconds", Round(at)}, {"lufs", Round(*top)}, {"page", PageAt(at)}});
        const std::size_t span = static_cast<std::size_t>(kMomentSpacing * 10.0);
        // Masks the pick and its neighbours so the next search lands elsewhere. A pick at block 50
        // (5.0 s) clears 30 to 69, leaving 70, 2.0 s later, free. The test on `index` keeps the
        // unsigned subtraction from wrapping near the start.
        for (std::size_t j = index > span ? index - span : 0;
             j < std::min(blocks.size(), index + span); ++j)
            blocks[j] = engine::LoudnessMeter::kSilent;
    }
    nlohmann::ordered_json silences = nlohmann::ordered_json::array();
    for (const auto& s : f.silences) {
        silences.push_back({{"seconds", Round(s.start)},
                            {"length", Round(s.seconds, 2)},
                            {"musicSeconds", Round(s.musicSeconds, 2)},
                            {"page", PageAt(s.start)}});
    }
    nlohmann::ordered_json foldsAt = nlohmann::ordered_json::array();
    for (const double at : f.foldsAt)
        foldsAt.push_back({{"seconds", Round(at, 3)}, {"page", PageAt(at)}});
    nlohmann::ordered_json pages = nlohmann::ordered_json::array();
    for (const auto& [start, name] : pages_)
        pages.push_back({{"seconds", Round(start, 2)}, {"page", name}});
    engine::Log::Infof(
        "Sound: {:.1f} s, {:.1f} LUFS, peak {:.1f} dBFS, {} folds, {} samples over full scale",
        f.seconds, f.integratedLufs, f.peakDb, f.folds, f.overFullScale);
    return {{"file", path_},
            {"sampleRate", meter_->sampleRate()},
            {"seconds", Round(f.seconds, 2)},
            {"rmsDb", Round(f.rmsDb)},
            {"peakDb", Round(f.peakDb, 2)},
            {"integratedLufs", Round(f.integratedLufs)},
            {"momentaryMaxLufs", Round(f.momentaryMaxLufs)},
            {"shortTermMaxLufs", Round(f.shortTermMaxLufs)},
            {"overFullScale", f.overFullScale},
            {"folds", f.folds},
            {"largestStep", Round(f.largestStep, 3)},
            {"lowestLimiterGainDb",
             Round(engine::MixMeter::Db(audio_ ? audio_->mixer().lowestLimiterGain() : 1.0))},
            {"silentSeconds", Round(f.silentSeconds, 2)},
            {"longestSilenceWithMusic", Round(f.longestSilenceWithMusic, 2)},
            {"silences", silences},
            {"loudest", loudest},
            {"foldsAt", foldsAt},
            {"pages", pages}};
}

}  // namespace zandrel
