/*
 * Turns the player's record into JSON and back, and repairs what a stored record got wrong. Each
 * record type names its stored members in a static Fields visitor, and the templates here walk
 * that list both to write and to read. Saving runs PreSave, then ToJson or ToJsonText; loading
 * runs FromJson or FromJsonText, then PostLoad. The JSON steps don't call PreSave or PostLoad, so
 * the caller must, or the maps and dates drift apart from their stored lists and ticks.
 */
#include "core/CSave.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace zandrel {
namespace {

using Json = nlohmann::ordered_json;
using engine::DateTime;
using engine::Log;

// PostLoad renames this perk key to kGetUpFree, so an entry stored under either name is found
// under the second.
constexpr const char* kOldFreeContinues = "Free Continues";
constexpr const char* kGetUpFree = "Get Up Free";

// ---- writing ----

Json ToValue(int v) {
    return v;
}
Json ToValue(std::int64_t v) {
    return v;
}
Json ToValue(bool v) {
    return v;
}
Json ToValue(const std::string& v) {
    return v;
}
// Declared ahead because RecordToJson needs it for list fields, while its body below calls
// RecordToJson for sub-records.
template <class T>
Json ToValue(const std::vector<T>& list);

// Members in visiting order; the names are unique, so no lookup is needed.
template <class Record>
Json RecordToJson(const Record& record) {
    Json out = Json::object();
    // An ordered_json object is a vector of pairs, so emplace_back appends in Fields order;
    // operator[] would scan the earlier members for each new one.
    auto& members = out.get_ref<Json::object_t&>();
    Record::Fields(record, [&](const char* name, const auto& field) {
        members.emplace_back(name, ToValue(field));
    });
    return out;
}

template <class T>
Json ToValue(const std::vector<T>& list) {
    Json out = Json::array();
    for (const auto& item : list) {
        // vector<bool> may hand out a proxy instead of a bool; the cast gives Json a plain one.
        if constexpr (std::is_same_v<T, bool>) {
            out.push_back(static_cast<bool>(item));
        } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
            // std::string is a class too, hence its exclusion; other class elements are
            // sub-records and need a Fields of their own.
            out.push_back(RecordToJson(item));
        } else {
            out.push_back(ToValue(item));
        }
    }
    return out;
}

// ---- reading: each returns false when the JSON value does not fit ----

template <class Int>
bool ReadInteger(const Json& j, Int& out) {
    constexpr auto lo = std::numeric_limits<Int>::min();
    constexpr auto hi = std::numeric_limits<Int>::max();
    // Tested first because is_number_integer is also true for unsigned values:
    // 18446744073709551615 read as int64 would come out as -1 and pass the range check.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(hi)) return false;
        out = static_cast<Int>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v < lo || v > hi) return false;
        out = static_cast<Int>(v);
        return true;
    }
    if (j.is_number_float()) {
        // A whole number written with a fraction part ("5.0") is still that number.
        const double d = j.get<double>();
        // 5.5 fails here because its floor is 5; infinities and NaN must go before the cast, which
        // is undefined for them.
        if (!std::isfinite(d) || d != std::floor(d)) return false;
        // The upper bound is written as -lo because the int64 maximum has no exact double and
        // would round up to 2^63. For int, -lo is 2147483648.0, so 2147483647.0 passes and
        // 2147483648.0 is refused.
        if (d < static_cast<double>(lo) || d >= -static_cast<double>(lo)) return false;
        out = static_cast<Int>(d);
        return true;
    }
    return false;
}

bool ReadValue(const Json& j, int& out) {
    return ReadInteger(j, out);
}
bool ReadValue(const Json& j, std::int64_t& out) {
    return ReadInteger(j, out);
}

// Numbers are not taken as flags: a stored 1 or 0 does not fit and leaves `out` as it was.
bool ReadValue(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

bool ReadValue(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get_ref<const std::string&>();
    return true;
}

template <class Record>
bool ReadRecord(const Json& j, Record& out, std::string_view where, std::size_t& unknown);

// A list keeps its length: an element that does not fit takes the element
// type's default, so keys and values stay paired.
template <class T>
bool ReadValue(const Json& j, std::vector<T>& out, std::string_view where) {
    if (!j.is_array()) return false;
    // A list of 12000 entries is cut to its first 10000. A key list and its value list are cut at
    // the same index, so their pairs survive.
    const std::size_t kept = std::min(j.size(), CSave::kMaxListEntries);
    if (kept < j.size()) {
        Log::Warningf(
            "# # # SAVE REPAIR: {} has {} entries, more than play can make; the first {} are kept",
            where, j.size(), kept);
    }
    std::vector<T> list;
    list.reserve(kept);
    int misfits = 0;
    std::size_t unknown = 0;
    for (const auto& item : j) {
        if (list.size() == kept) break;
        T value{};
        bool ok = false;
        // Element types other than these three are read as records, so a list of a new plain type
        // needs adding here.
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                      std::is_same_v<T, std::string>) {
            ok = ReadValue(item, value);
        } else {
            ok = ReadRecord(item, value, where, unknown);
        }
        // Only counted here, so a list full of misfits makes one log line rather than one per
        // entry.
        if (!ok) ++misfits;
        list.push_back(std::move(value));
    }
    if (misfits > 0) {
        Log::Warningf("# # # SAVE REPAIR: {} had {} unreadable entries; they take new values",
                      where, misfits);
    }
    if (unknown > 0) {
        Log::Warningf(
            "# # # SAVE: {} entries hold {} members this version does not know; they are not kept",
            where, unknown);
    }
    out = std::move(list);
    return true;
}

template <class T>
bool ReadMember(const Json& j, T& out, std::string_view where) {
    // Only the list overload takes `where`, which it needs for its log lines; the requires test
    // picks it when it exists and falls back to the two-argument form for plain values.
    if constexpr (requires { ReadValue(j, out, where); }) {
        return ReadValue(j, out, where);
    } else {
        return ReadValue(j, out);
    }
}

// The names of the members a record stores.
template <class Record>
const std::unordered_set<std::string_view>& StoredNames() {
    // Built once per record type and then shared. The views point at the names Fields passes, so
    // those must outlive the set, as CSave's string literals do.
    static const std::unordered_set<std::string_view> names = [] {
        std::unordered_set<std::string_view> out;
        // Fields needs an object to visit, though only the names are used. CSave gets a fixed date
        // because its default constructor would read the system clock.
        Record probe = [] {
            if constexpr (std::is_same_v<Record, CSave>) {
                return CSave(DateTime());
            } else {
                return Record{};
            }
        }();
        Record::Fields(probe, [&](const char* name, const auto&) { out.insert(name); });
        return out;
    }();
    return names;
}

bool IsStored(const std::unordered_set<std::string_view>& names, const std::string& member) {
    return names.count(member) != 0;
}

// Unknown members (a newer version's) of a sub-record are not kept; the list
// they are in says so once.
template <class Record>
std::size_t UnknownCount(const Json& object) {
    std::size_t unknown = 0;
    for (const auto& [name, value] : object.items())
        unknown += IsStored(StoredNames<Record>(), name) ? 0 : 1;
    return unknown;
}

// The record's own list drives the reading, so stored members may come in any order, and an absent
// one leaves its field as it was.
template <class Record>
void ReadMembers(const Json& object, Record& out, std::string_view where) {
    Record::Fields(out, [&](const char* name, auto& field) {
        const auto it = object.find(name);
        if (it == object.end()) return;
        // The member's name is handed on as the next `where`: a bad top-level member is logged as
        // "Coins", one inside a trick with the prefix "trickValues.".
        if (!ReadMember(*it, field, name)) {
            Log::Warningf(
                "# # # SAVE REPAIR: {}{}{} is not readable; it keeps its new-record value", where,
                where.empty() ? "" : ".", name);
        }
    });
}

// Only a value that is not an object counts as a misfit. An object with unreadable members still
// succeeds, with those members at their defaults.
template <class Record>
bool ReadRecord(const Json& j, Record& out, std::string_view where, std::size_t& unknown) {
    if (!j.is_object()) return false;
    ReadMembers(j, out, where);
    unknown += UnknownCount<Record>(j);
    return true;
}

// ---- load repairs ----

void ClampInto(int& value, int lo, int hi, std::string_view name) {
    const int safe = std::clamp(value, lo, hi);
    if (safe == value) return;
    Log::Warningf("# # # SAVE REPAIR: {} was {}; set to {}", name, value, safe);
    value = safe;
}

void ClampAtZero(int& value, std::string_view name) {
    ClampInto(value, 0, std::numeric_limits<int>::max(), name);
}

// Sets no lower limit, so negative values pass through; PostLoad runs ClampAtZero on the same
// field first.
void ClampAtMost(int& value, int most, std::string_view name) {
    ClampInto(value, std::numeric_limits<int>::min(), most, name);
}

// Pairs a log name with a pointer to member, so PostLoad can repair the whole table in one loop. A
// new counter is only covered once it has a row.
struct Counter {
    const char* name;
    int CSave::*field;
};

// clang-format off
// Members that never go below 0: what play spends (currencies, stocks,
// checks, portions) stops at 0, and counts that play only ever raises from 0
// would overflow the sums that read them; the top is their type's, where
// every increment stops. A negative stored value is damage.
constexpr Counter kNeverNegative[] = {
    {"Coins",                     &CSave::Coins},
    {"Drinks",                    &CSave::Drinks},
    {"Gems",                      &CSave::Gems},
    {"CareerChecks",              &CSave::CareerChecks},
    {"TotalCareerChecks",         &CSave::TotalCareerChecks},
    {"EndlessChecks",             &CSave::EndlessChecks},
    {"TotalEndlessChecks",        &CSave::TotalEndlessChecks},
    {"CratepacksEpic",            &CSave::CratepacksEpic},
    {"CratepacksRare",            &CSave::CratepacksRare},
    {"CratepacksCommon",          &CSave::CratepacksCommon},
    {"CratesEpic",                &CSave::CratesEpic},
    {"CratesRare",                &CSave::CratesRare},
    {"CratesCommon",              &CSave::CratesCommon},
    {"GemPortion",                &CSave::GemPortion},
    {"CoinPalletPortion",         &CSave::CoinPalletPortion},
    {"DrinkPalletPortion",        &CSave::DrinkPalletPortion},
    {"SaveUps",                   &CSave::SaveUps},
    {"AdCrates",                  &CSave::AdCrates},
    {"BootTimes",                 &CSave::BootTimes},
    {"OpenTime",                  &CSave::OpenTime},
    {"MoreGamesTimesOpened",      &CSave::MoreGamesTimesOpened},
    {"EarnedCoins",               &CSave::EarnedCoins},
    {"EarnedDrinks",              &CSave::EarnedDrinks},
    {"EarnedCommonCrates",        &CSave::EarnedCommonCrates},
    {"EarnedRareCrates",          &CSave::EarnedRareCrates},
    {"EarnedEpicCrates",          &CSave::EarnedEpicCrates},
    {"PurchasedCrates",           &CSave::PurchasedCrates},
    {"RampsSmashed",              &CSave::RampsSmashed},
    {"CamerasSmashed",            &CSave::CamerasSmashed},
    {"DonutsSmashed",             &CSave::DonutsSmashed},
    {"GratesSmashed",             &CSave::GratesSmashed},
    {"PedestriansStoked",         &CSave::PedestriansStoked},
    {"BirdsStartled",             &CSave::BirdsStartled},
    {"CompletedGoals",            &CSave::CompletedGoals},
    {"CompletedDailyChallenges",  &CSave::CompletedDailyChallenges},
    {"CompletedGaps",             &CSave::CompletedGaps},
    {"Bails",                     &CSave::Bails},
    {"Wallplants",                &CSave::Wallplants},
    {"VertAirs",                  &CSave::VertAirs},
    {"Ollies",                    &CSave::Ollies},
    {"Transfers",                 &CSave::Transfers},
    {"Spins",                     &CSave::Spins},
    {"Flips",                     &CSave::Flips},
    {"Rolls",                     &CSave::Rolls},
    {"ManualDistance",            &CSave::ManualDistance},
    {"NoseManualDistance",        &CSave::NoseManualDistance},
    {"GrindDistance",             &CSave::GrindDistance},
    {"SlideDistance",             &CSave::SlideDistance},
    {"Fliptricks",                &CSave::Fliptricks},
    {"Manuals",                   &CSave::Manuals},
    {"NoseManuals",               &CSave::NoseManuals},
    {"Grinds",                    &CSave::Grinds},
    {"Slides",                    &CSave::Slides},
    {"Grabs",                     &CSave::Grabs},
    {"EndlessRuns",               &CSave::EndlessRuns},
};
// clang-format on

// A stored date: ticks outside the file-time range keep the new-record value.
void ReadDate(std::int64_t ticks, DateTime& date, std::string_view name) {
    if (!DateTime::IsValidFileTime(ticks)) {
        Log::Warningf(
            "# # # SAVE REPAIR: {} holds {}, not a file time; it keeps the new-record date {}",
            name, ticks, date.ToString());
        return;
    }
    date = DateTime::FromFileTime(ticks);
}

std::int64_t FileTime(const DateTime& date) {
    return date.ToFileTimeUtc();
}

// The lists are emptied first so that repeated saves don't pile up entries. keys[i] always belongs
// to values[i], which LoadMap relies on.
template <class V>
void StoreMap(const SaveMap<V>& map, std::vector<std::string>& keys, std::vector<V>& values) {
    keys.clear();
    values.clear();
    keys.reserve(map.size());
    values.reserve(map.size());
    for (const auto& entry : map) {
        keys.push_back(entry.key);
        values.push_back(entry.value);
    }
}

// Rebuilds a map from its two stored lists, pairing them by index up to the shorter one: 3 keys
// and 2 values give 2 pairs. The map is not emptied first, so entries already in it win over
// stored ones; a freshly built record has none.
template <class V, class Rename>
void LoadMap(SaveMap<V>& map, std::vector<std::string>& keys, std::vector<V>& values,
             std::string_view name, Rename&& rename) {
    const std::size_t n = std::min(keys.size(), values.size());
    if (keys.size() != values.size()) {
        Log::Warningf("# # # SAVE REPAIR: {} has {} keys and {} values; {} pairs kept", name,
                      keys.size(), values.size(), n);
    }
    std::size_t twice = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Renaming comes before the duplicate check, so if a list holds both the old and the new
        // name of a perk, the one stored first wins.
        std::string key = rename(std::move(keys[i]));
        if (map.TryAdd(key, std::move(values[i]))) continue;
        // The first one is named; a list full of them makes one more line, not one each.
        if (twice++ == 0) {
            Log::Warningf("# # # SAVE REPAIR: {} holds \"{}\" twice; the first entry is kept", name,
                          key);
        }
    }
    // With 4 duplicates the first is named above and this line reports 3 more.
    if (twice > 1) {
        Log::Warningf("# # # SAVE REPAIR: {} holds {} more keys twice; the first entries are kept",
                      name, twice - 1);
    }
    // From here until the next PreSave the map alone holds the data; ToJson called in between
    // would write empty lists.
    keys.clear();
    values.clear();
}

template <class V>
void LoadMap(SaveMap<V>& map, std::vector<std::string>& keys, std::vector<V>& values,
             std::string_view name) {
    LoadMap(map, keys, values, name, [](std::string key) { return key; });
}

// Works as ClampInto does, but its log line also names the trick, since many tricks share the same
// field.
void ClampUpgrade(int& index, std::string_view trick, std::string_view field) {
    const int safe = std::clamp(index, CSaveTrick::kNoUpgrade, CSaveTrick::kMaxUpgrade);
    if (safe == index) return;
    Log::Warningf("# # # SAVE REPAIR: trick \"{}\" {} was {}; set to {}", trick, field, index,
                  safe);
    index = safe;
}

}  // namespace

// For a record made at noon on the 10th, the advert crate unlock is noon on the 9th, the daily
// challenge runs from noon on the 10th to noon on the 11th, and the return dates are noon on the
// 15th, 20th and 25th.
CSave::CSave(const DateTime& now)
    : AdCrateUnlock(now.AddHours(-24)),
      DailyUnlock(now),
      DailyExpire(now.AddHours(24)),
      ReturnRewardDateShort(now.AddDays(5)),
      ReturnRewardDateMedium(now.AddDays(10)),
      ReturnRewardDateLong(now.AddDays(15)) {}

CSave::CSave() : CSave(DateTime::SystemUtcNow().ToLocalTime()) {}

// Leaves the maps and dates untouched, so play can go on after a save. A new map or date member
// needs its line both here and in PostLoad.
void CSave::PreSave() {
    DailyUnlockTicks = FileTime(DailyUnlock);
    DailyExpireTicks = FileTime(DailyExpire);
    AdCrateUnlockTicks = FileTime(AdCrateUnlock);
    ReturnRewardDateShortTicks = FileTime(ReturnRewardDateShort);
    ReturnRewardDateMediumTicks = FileTime(ReturnRewardDateMedium);
    ReturnRewardDateLongTicks = FileTime(ReturnRewardDateLong);

    StoreMap(Gaps, gapKeys, gapValues);
    StoreMap(Cas, casKeys, casValues);
    StoreMap(Tricks, trickKeys, trickValues);
    StoreMap(Perks, perkKeys, perkValues);
    StoreMap(Spots, spotKeys, spotValues);
}

void CSave::PostLoad() {
    for (const Counter& counter : kNeverNegative)
        ClampAtZero(this->*counter.field, counter.name);
    // The loop above has already raised negatives to 0, so this leaves 0 to 100: a stored -7 ends
    // as 0 and 250 as 100.
    ClampAtMost(EndlessChecks, kMaxEndlessChecks, "EndlessChecks");
    ClampInto(AdCratesMax, 1, kMaxAdCrates, "AdCratesMax");

    // Stored as UTC file times; read back as local time, the clock they are
    // compared with.
    ReadDate(DailyUnlockTicks, DailyUnlock, "DailyUnlockTicks");
    ReadDate(DailyExpireTicks, DailyExpire, "DailyExpireTicks");
    ReadDate(AdCrateUnlockTicks, AdCrateUnlock, "AdCrateUnlockTicks");
    // 0 and 1 mean "never set": the new-record dates stand.
    if (ReturnRewardDateShortTicks > 1)
        ReadDate(ReturnRewardDateShortTicks, ReturnRewardDateShort, "ReturnRewardDateShortTicks");
    // Each return date is tested on its own, so one may come from the record while another keeps
    // its new-record value.
    if (ReturnRewardDateMediumTicks > 1)
        ReadDate(ReturnRewardDateMediumTicks, ReturnRewardDateMedium,
                 "ReturnRewardDateMediumTicks");
    if (ReturnRewardDateLongTicks > 1)
        ReadDate(ReturnRewardDateLongTicks, ReturnRewardDateLong, "ReturnRewardDateLongTicks");

    LoadMap(Gaps, gapKeys, gapValues, "Gaps");
    LoadMap(Cas, casKeys, casValues, "Cas");
    LoadMap(Tricks, trickKeys, trickValues, "Tricks");
    LoadMap(Perks, perkKeys, perkValues, "Perks", [](std::string key) {
        return key == kOldFreeContinues ? std::string(kGetUpFree) : key;
    });
    LoadMap(Spots, spotKeys, spotValues, "Spots");

    // Has to follow the Tricks LoadMap, since it repairs the map's entries in place.
    for (auto& [name, trick] : Tricks) {
        ClampUpgrade(trick.UpgradeUnlockedIndex, name, "UpgradeUnlockedIndex");
        ClampUpgrade(trick.UpgradePurchasedIndex, name, "UpgradePurchasedIndex");
    }
    // Gives every part index an entry: a list of 9 gains three empty strings, which stand for the
    // part's default, and a longer one loses its tail.
    if (CasEquipped.size() != kCasParts) {
        Log::Warningf("# # # SAVE REPAIR: CasEquipped has {} entries, not {}; resized",
                      CasEquipped.size(), kCasParts);
        CasEquipped.resize(kCasParts);
    }
}

nlohmann::ordered_json CSave::ToJson() const {
    Json out = RecordToJson(*this);
    if (!UnknownMembers.is_object()) return out;
    auto& members = out.get_ref<Json::object_t&>();
    for (const auto& [name, value] : UnknownMembers.items()) {
        // emplace_back does not look for an existing name, so this test is what keeps a member
        // from being written twice.
        if (!IsStored(StoredNames<CSave>(), name)) members.emplace_back(name, value);
    }
    return out;
}

// The -1 gives compact text without line breaks, and the false leaves non-ASCII characters as
// UTF-8 instead of escapes. The default error handler would throw on invalid UTF-8; replace writes
// U+FFFD in its place.
std::string CSave::ToJsonText() const {
    // Texts the game writes are its own UTF-8; a stray byte must not stop a save.
    return ToJson().dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool CSave::FromJson(const nlohmann::ordered_json& object) {
    if (!object.is_object()) return false;
    ReadMembers(object, *this, "");
    // Tests presence only: a stored flag of the wrong type still counts as held, while
    // DailyChallengeTaken keeps its value.
    DailyChallengeTakenRead = object.contains("DailyChallengeTaken");
    // Started afresh, so members kept from an earlier read into this record don't linger.
    UnknownMembers = Json::object();
    auto& unknown = UnknownMembers.get_ref<Json::object_t&>();
    for (const auto& [name, value] : object.items()) {
        if (!IsStored(StoredNames<CSave>(), name)) unknown.emplace_back(name, value);
    }
    if (!unknown.empty()) {
        Log::Warningf(
            "# # # SAVE: the record holds {} members this version does not know (\"{}\", ...); "
            "they are kept as they are",
            unknown.size(), unknown.front().first);
    }
    return true;
}

// Both failures leave the record untouched. Malformed text is reported by the parser through
// `problem`; text such as "[1,2]" parses but is no object, so the message is set here, if the
// caller passed a string for it.
bool CSave::FromJsonText(std::string_view text, std::string* problem) {
    const Json doc = engine::jsontext::ParseOrdered(text, problem);
    if (doc.is_discarded()) return false;
    if (!FromJson(doc)) {
        if (problem) *problem = "it holds no record";
        return false;
    }
    return true;
}

// Each counter may be as high as the int maximum after loading, so a plain sum could overflow;
// 2147483647 common crates and 1 rare one still give 2147483647.
int CSave::EarnedCrates() const {
    using engine::math::SaturatingAdd;
    return SaturatingAdd(SaturatingAdd(EarnedCommonCrates, EarnedRareCrates), EarnedEpicCrates);
}

}  // namespace zandrel
