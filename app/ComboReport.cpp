#include "app/ComboReport.h"

#include "skater/CScoreManager.h"

namespace zandrel {

namespace {

// The log reads " + KickFlip + BS 50-50"; the active trick comes last.
std::vector<std::string> TricksOf(const std::string& log, const std::string& active) {
    std::vector<std::string> tricks;
    const std::string separator = " + ";
    std::size_t from = 0;
    while (from <= log.size()) {
        const std::size_t at = log.find(separator, from);
        const std::string part =
            log.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (!part.empty()) tricks.push_back(part);
        if (at == std::string::npos) break;
        from = at + separator.size();
    }
    if (!active.empty()) tricks.push_back(active);
    return tricks;
}

}  // namespace

void ComboReport::Observe(const CScoreManager& scorer) {
    if (scorer.BaseScore() > 0) {
        pending_ = true;
        tricks_ = TricksOf(scorer.TrickLog(), scorer.ActiveTrick());
        return;
    }
    if (!pending_) {
        bankedScore_ = scorer.Score();
        return;
    }
    pending_ = false;
    // A bail drops the combo: the score does not move.
    if (scorer.Score() > bankedScore_) combos_.push_back({scorer.Score() - bankedScore_, tricks_});
    bankedScore_ = scorer.Score();
    tricks_.clear();
}

nlohmann::json ComboReport::ToJson() const {
    nlohmann::json out = nlohmann::json::array();
    for (const Combo& c : combos_)
        out.push_back({{"points", c.points}, {"tricks", c.tricks}});
    return out;
}

}  // namespace zandrel
