#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "skater/CScoreManager.h"

namespace zandrel {

class CGame;

// Development: keeps every combo the scorer banks, with its tricks in the
// order performed and their points, and every bail with its reason and the
// combo it lost, for the --report summary.
class ComboReport {
public:
    struct Bail {
        int reason = 0;
        std::string text;
        CScoreManager::ComboRecord lost;
    };

    // Hears the scorer's banked combos from here on.
    void Attach(CScoreManager& scorer);
    // Once a frame: notes a bail as the skater falls.
    void Observe(const CGame& game);
    const std::vector<CScoreManager::ComboRecord>& combos() const { return combos_; }
    const std::vector<Bail>& bails() const { return bails_; }
    nlohmann::json CombosJson() const;
    nlohmann::json BailsJson() const;

private:
    bool attached_ = false;
    bool bailing_ = false;
    std::vector<CScoreManager::ComboRecord> combos_;
    std::vector<Bail> bails_;
};

}  // namespace zandrel
