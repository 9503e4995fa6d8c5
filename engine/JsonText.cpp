// Parsing JSON text the game did not write itself. Input: any text. Output:
// the document, or a discarded value when the text is not JSON, nests deeper
// than kMaxDepth or holds an object of more than kMaxMembers members. Both
// passes take time linear in the text: an ordered object finds a repeated
// key through a hash of its keys, not by walking its members.
#include "engine/JsonText.h"

#include <unordered_map>
#include <vector>

namespace engine::jsontext {
namespace {

using nlohmann::json;

// A first pass over the text that only counts nesting and members; it stops
// at the first level too deep or object too wide, before any value is built.
class ShapeCheck {
public:
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t, const json::string_t&) { return true; }
    bool string(json::string_t&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool start_object(std::size_t) { return Enter(); }
    bool key(json::string_t&) {
        tooWide_ = ++members_.back() > kMaxMembers;
        return !tooWide_;
    }
    bool end_object() { return Leave(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_array() { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

    bool tooDeep() const { return tooDeep_; }
    bool tooWide() const { return tooWide_; }

private:
    bool Enter() {
        tooDeep_ = members_.size() >= static_cast<std::size_t>(kMaxDepth);
        members_.push_back(0);
        return !tooDeep_;
    }
    bool Leave() {
        members_.pop_back();
        return true;
    }

    std::vector<std::size_t> members_;  // per open level; an array's stays 0
    bool tooDeep_ = false;
    bool tooWide_ = false;
};

// Builds an ordered document as the library's own parser does (a repeated
// key keeps its first place and takes the last value), in linear time.
class OrderedBuilder {
public:
    using Json = nlohmann::ordered_json;

    bool null() { return Place(Json(nullptr)); }
    bool boolean(bool v) { return Place(Json(v)); }
    bool number_integer(json::number_integer_t v) { return Place(Json(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return Place(Json(v)); }
    bool number_float(json::number_float_t v, const json::string_t&) { return Place(Json(v)); }
    bool string(json::string_t& v) { return Place(Json(std::move(v))); }
    bool binary(json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(json::string_t& k) {
        Frame& frame = open_.back();
        // The map's own insert walks its members; the list under it is appended to.
        auto& members = static_cast<Members&>(frame.value->get_ref<Json::object_t&>());
        const auto [at, added] = frame.keys.try_emplace(k, members.size());
        if (added) members.emplace_back(std::move(k), Json());
        slot_ = &members[at->second].second;
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

    Json Take() { return std::move(root_); }

private:
    using Members = Json::object_t::Container;
    struct Frame {
        Json* value;
        std::unordered_map<std::string, std::size_t> keys;  // an object's, to its index
    };

    // Where the next value goes: the root, the end of the open array, or the
    // member the last key named. A parent never grows while a child is open,
    // so the pointers stay good.
    Json* Where(Json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *open_.back().value;
        if (parent.is_array()) {
            auto& items = parent.get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        *slot_ = std::move(value);
        return slot_;
    }
    bool Place(Json&& value) {
        Where(std::move(value));
        return true;
    }
    bool Open(Json&& container) {
        open_.push_back(Frame{Where(std::move(container)), {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    Json root_;
    std::vector<Frame> open_;
    Json* slot_ = nullptr;
};

template <class Json>
Json Build(std::string_view text) {
    if constexpr (std::is_same_v<Json, nlohmann::ordered_json>) {
        OrderedBuilder builder;
        if (!json::sax_parse(text, &builder)) return Json(Json::value_t::discarded);
        return builder.Take();
    } else {
        return Json::parse(text, nullptr, false);
    }
}

template <class Json>
Json ParseAs(std::string_view text, std::string* problem) {
    ShapeCheck check;
    json::sax_parse(text, &check);
    if (check.tooDeep()) {
        if (problem) *problem = "it nests deeper than " + std::to_string(kMaxDepth) + " levels";
        return Json(Json::value_t::discarded);
    }
    if (check.tooWide()) {
        if (problem)
            *problem = "an object in it has more than " + std::to_string(kMaxMembers) + " members";
        return Json(Json::value_t::discarded);
    }
    Json doc = Build<Json>(text);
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
