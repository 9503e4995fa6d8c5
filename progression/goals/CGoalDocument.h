#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "progression/goals/CGoal.h"
#include "progression/goals/CGoalType.h"
#include "progression/goals/CGoalTypePool.h"

namespace zandrel {

// The goal elements of the data documents. An element is always read as far
// as it goes; whatever does not fit (an unknown keyword, a missing required
// attribute, a number that does not parse) keeps its default and adds one
// line to `faults`: the game logs them, the build's document check fails on them.
class CGoalDocument {
public:
    using Faults = std::vector<std::string>;

    // The pools under the root "endless" and its "goals", in document order.
    static std::vector<CGoalTypePool> ReadEndlessPools(const pugi::xml_document& doc,
                                                       Faults& faults);
    static CGoalTypePool ReadPool(const pugi::xml_node& element, Faults& faults);
    static CGoalType ReadTemplate(const pugi::xml_node& element, Faults& faults);
    // A career goal as written: a "random" trick and a missing text are the manager's.
    static CGoal ReadCareerGoal(const pugi::xml_node& element, Faults& faults);

    // True for "true" in any letter case.
    static bool ReadFlag(const pugi::xml_node& element, const char* name);
};

}  // namespace zandrel
