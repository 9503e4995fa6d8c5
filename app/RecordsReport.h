#pragma once

#include <nlohmann/json.hpp>

namespace zandrel {

class CGame;

// Development: the records screen as drawn, read from its rows: the gap rows
// in display order with their counts, and each achievement row's text with
// the pips it lights.
class RecordsReport {
public:
    // Null without a records screen.
    static nlohmann::ordered_json ToJson(const CGame& game);
};

}  // namespace zandrel
