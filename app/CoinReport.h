#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace zandrel {

// Development: where a reported run's coin balance changed, summed by the page
// showing when it did, from the run's start on: the run's end banks its coins
// once, the crate pages pay their cards.
class CoinReport {
public:
    // Once a frame of the run, after the frame: the balance and the page showing.
    void Observe(int coins, const std::string& page);
    nlohmann::ordered_json ToJson() const;

private:
    std::optional<int> start_;
    int last_ = 0;
    std::map<std::string, int> byPage_;
};

}  // namespace zandrel
