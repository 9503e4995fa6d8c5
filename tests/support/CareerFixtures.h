#pragma once

#include <string>

#include "progression/career/CCareerManager.h"

namespace zandrel::testing {

// An unlocked city of `spots` open, bought spots ("Spot 0", "Spot 1", ...)
// in place of the career read; the first three of city 0 are training spots.
inline CCity OpenCity(const std::string& name, int spots) {
    CCity city;
    city.DisplayName = name;
    city.Unlocked = true;
    for (int i = 0; i < spots; ++i) {
        CSpot spot;
        spot.DisplayName = "Spot " + std::to_string(i);
        spot.Index = i;
        spot.Unlocked = spot.Purchased = true;
        city.Spots.push_back(spot);
    }
    return city;
}

}  // namespace zandrel::testing
