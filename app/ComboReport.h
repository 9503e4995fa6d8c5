#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zandrel {

class CScoreManager;

// Development: watches the scorer once a frame and keeps every combo it
// banks, with the tricks that made it, for the --report summary.
class ComboReport {
public:
    struct Combo {
        int points = 0;
        std::vector<std::string> tricks;
    };

    void Observe(const CScoreManager& scorer);
    const std::vector<Combo>& combos() const { return combos_; }
    nlohmann::json ToJson() const;

private:
    bool pending_ = false;
    int bankedScore_ = 0;
    std::vector<std::string> tricks_;
    std::vector<Combo> combos_;
};

}  // namespace zandrel
