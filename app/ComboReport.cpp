/*
 * Collects banked combos and bails during a run and turns them into JSON. Combos arrive through
 * the callback set by Attach, while bails are found by calling Observe every frame and watching
 * the skater's state. Both lists keep the order in which things happened.
 */
#include "app/ComboReport.h"

#include <array>

#include "core/CGame.h"
#include "skater/CSkater.h"

namespace zandrel {

namespace {

// In eBailReason order.
constexpr std::array<const char*, CBail::kBailReasons> kBailReasonNames = {
    "BAIL_CRASHED", "BAIL_SIDEWAYS", "BAIL_UPSIDEDOWN", "BAIL_BALANCE",
    "BAIL_TRICK",   "BAIL_GRAB",     "BAIL_STAIRS",
};

// A gap's name stands without its colour tags.
std::string PlainText(const std::string& text) {
    std::string out;
    bool inTag = false;
    for (const char c : text) {
        // The opening bracket is tested before the copy and the closing one after it, so both are
        // dropped: "<b>Gap</b>" gives "Gap". A tag that never closes swallows the rest.
        if (c == '<') inTag = true;
        if (!inTag) out += c;
        if (c == '>') inTag = false;
    }
    return out;
}

nlohmann::json PartsJson(const CScoreManager::ComboRecord& combo) {
    nlohmann::json tricks = nlohmann::json::array();
    for (const auto& part : combo.parts)
        tricks.push_back({{"name", PlainText(part.name)}, {"points", part.points}});
    return tricks;
}

}  // namespace

void ComboReport::Attach(CScoreManager& scorer) {
    // Only the first scorer is hooked up; later calls do nothing. The callback holds this object's
    // address, so the report must stay in place while the scorer can still bank.
    if (attached_) return;
    attached_ = true;
    scorer.OnComboBanked = [this](const CScoreManager::ComboRecord& combo) {
        combos_.push_back(combo);
    };
}

void ComboReport::Observe(const CGame& game) {
    const CSkater* skater = game.skater.get();
    const bool bailing = skater && skater->SkaterState == CSkater::SKATER_BAIL;
    // Only the step into the bail state counts, so a bail lasting many frames is recorded once.
    if (bailing && !bailing_) {
        Bail bail;
        bail.reason = static_cast<int>(game.bail.BailReason);
        bail.text = game.bail.BailReasonText[game.bail.BailReason];
        if (const CScoreManager* scorer = game.ScoreManager.get()) {
            bail.lost = scorer->CurrentCombo();
            bail.lost.baseScore = scorer->BaseScore();
            bail.lost.multiplier = scorer->Multiplier();
            // The lost points are worked out from the running score: a base of 300 at multiplier 4
            // gives 1200.
            bail.lost.points = scorer->BaseScore() * scorer->Multiplier();
        }
        bails_.push_back(std::move(bail));
    }
    bailing_ = bailing;
}

nlohmann::json ComboReport::CombosJson() const {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& c : combos_) {
        out.push_back({{"points", c.points},
                       {"baseScore", c.baseScore},
                       {"multiplier", c.multiplier},
                       {"tricks", PartsJson(c)}});
    }
    return out;
}

nlohmann::json ComboReport::BailsJson() const {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& b : bails_) {
        // The reason is checked before it indexes the names; one out of range reads "?".
        const bool known = b.reason >= 0 && b.reason < CBail::kBailReasons;
        out.push_back({{"reason", known ? kBailReasonNames[b.reason] : "?"},
                       {"text", b.text},
                       {"lostPoints", b.lost.points},
                       {"lostBaseScore", b.lost.baseScore},
                       {"lostMultiplier", b.lost.multiplier},
                       {"lostTricks", PartsJson(b.lost)}});
    }
    return out;
}

}  // namespace zandrel
