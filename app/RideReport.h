#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace zandrel {

class CGame;

// Development: where the skater was through a run, for the --report summary:
// one sample every `sampleSeconds` of game time with its position and state,
// and whether anything (ground or a failsafe) is under it, so a test can see
// a run that falls for ever or goes nowhere.
class RideReport {
public:
    struct Sample {
        double seconds = 0.0;  // game time
        float x = 0.0f, y = 0.0f;
        int state = 0;
        bool supported = false;  // ground or a failsafe within `probeMetres` below
    };
    double sampleSeconds = 0.5;  // between two samples
    float probeMetres = 60.0f;   // how far down a surface still counts as under the skater

    // Once a frame.
    void Observe(const CGame& game);
    nlohmann::json ToJson() const;

private:
    std::vector<Sample> samples_;
    double next_ = 0.0;
};

}  // namespace zandrel
