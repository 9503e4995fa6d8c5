#pragma once

#include <string>
#include <vector>

namespace zandrel {

// The loading tips, one of which the loading page and the advert screen show.
class DNews {
public:
    // The current translations of the tip terms, in the tips' own order.
    std::vector<std::string> LoadingTips;

    // Rebuilds LoadingTips in the current language; a list taken earlier
    // keeps its language.
    void UpdateLoadingTips();
};

}  // namespace zandrel
