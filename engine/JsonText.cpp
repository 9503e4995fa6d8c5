#include "engine/JsonText.h"

namespace engine::jsontext {
namespace {

using nlohmann::json;

// A first pass over the text that only counts nesting; it stops at the first
// level too deep, before any value is built.
class DepthCheck {
public:
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t, const json::string_t&) { return true; }
    bool string(json::string_t&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool start_object(std::size_t) { return Enter(); }
    bool key(json::string_t&) { return true; }
    bool end_object() { return Leave(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_array() { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

    bool tooDeep() const { return tooDeep_; }

private:
    bool Enter() {
        tooDeep_ = ++depth_ > kMaxDepth;
        return !tooDeep_;
    }
    bool Leave() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    bool tooDeep_ = false;
};

template <class Json>
Json ParseAs(std::string_view text, std::string* problem) {
    DepthCheck check;
    json::sax_parse(text, &check);
    if (check.tooDeep()) {
        if (problem) *problem = "it nests deeper than " + std::to_string(kMaxDepth) + " levels";
        return Json(Json::value_t::discarded);
    }
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() && problem) *problem = "it is not JSON";
    return doc;
}

}  // namespace

nlohmann::json Parse(std::string_view text, std::string* problem) {
    return ParseAs<nlohmann::json>(text, problem);
}

nlohmann::ordered_json ParseOrdered(std::string_view text, std::string* problem) {
    return ParseAs<nlohmann::ordered_json>(text, problem);
}

}  // namespace engine::jsontext
