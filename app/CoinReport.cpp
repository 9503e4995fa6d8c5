/*
 * Books each change of the coin balance to the page showing when it is noticed.
 */
#include "app/CoinReport.h"

namespace zandrel {

void CoinReport::Observe(int coins, const std::string& page) {
    // The first balance is only the baseline and is booked to no page.
    if (!start_) {
        start_ = coins;
        last_ = coins;
        return;
    }
    if (coins == last_) return;
    // Gains and losses net out: 100, 130, 120 on one page leaves 20.
    byPage_[page] += coins - last_;
    last_ = coins;
}

nlohmann::ordered_json CoinReport::ToJson() const {
    nlohmann::ordered_json pages = nlohmann::ordered_json::object();
    for (const auto& [page, change] : byPage_)
        pages[page] = change;
    return {{"atRunStart", start_.value_or(0)}, {"byPage", pages}};
}

}  // namespace zandrel
