#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/MixMeter.h"
#include "engine/audio/WavWriter.h"

namespace engine {
class AudioSystem;
}

namespace zandrel {

class CGame;

// A headless run's sound, mixed for real by the simulated clock: measured as
// it is made (level, loudness, folds, silences while music should play) and,
// when asked, kept in a WAVE file.
class SoundReport {
public:
    // False (logged) when the file cannot be made; empty `path`: no file.
    bool Attach(engine::AudioSystem& audio, const std::string& path);
    // After each frame: the page showing and whether its music should be heard.
    void Observe(const CGame& game, const std::string& page);
    // Closes the file; the figures, the loudest moments and the silences.
    nlohmann::ordered_json Finish();

    // Music plays: a song started and the music neither switched off nor muted.
    static bool MusicExpected(const CGame& game);

private:
    void Add(const float* stereo, int frames);
    std::string PageAt(double seconds) const;

    std::unique_ptr<engine::MixMeter> meter_;
    std::unique_ptr<engine::WavWriter> file_;
    std::string path_;
    engine::AudioSystem* audio_ = nullptr;
    bool musicExpected_ = false;
    long long frames_ = 0;
    std::vector<std::pair<double, std::string>> pages_;  // capture seconds, page opened
};

}  // namespace zandrel
