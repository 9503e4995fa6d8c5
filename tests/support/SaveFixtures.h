#pragma once

#include <cstdlib>
#include <ctime>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/CSave.h"

namespace zandrel::testing {

// A record with every scalar away from its new-record value and every map
// filled as a long career would: 120 tricks, 8 perks, 39 spots, 200 wardrobe
// items and 100 gaps. Dates are local times near `now`.
inline CSave FilledSave(const engine::DateTime& now) {
    CSave s(now);
    int n = 0;
    CSave::Fields(s, [&](const char* name, auto& field) {
        using T = std::decay_t<decltype(field)>;
        ++n;
        if constexpr (std::is_same_v<T, bool>) {
            field = !field;
        } else if constexpr (std::is_same_v<T, int>) {
            field = 1000 + n;
        } else if constexpr (std::is_same_v<T, std::string>) {
            field = std::string("text of ") + name + " \"quoted\" ü";
        }
    });
    // Within what a load keeps of them.
    s.EndlessChecks = 42;
    s.AdCratesMax = 1;
    s.CasEquipped = {"face_01",  "hat_02",   "",         "beard_01", "",          "torso_07",
                     "pants_03", "shoes_04", "board_09", "grip_01",  "trucks_02", "wheels_05"};
    s.DailyUnlock = now.AddHours(3.5);
    s.DailyExpire = now.AddDays(1).AddMinutes(17);
    s.AdCrateUnlock = now.AddHours(-2);
    s.ReturnRewardDateShort = now.AddDays(6);
    s.ReturnRewardDateMedium = now.AddDays(11);
    s.ReturnRewardDateLong = now.AddDays(16);
    for (int i = 0; i < 120; ++i) {
        CSaveTrick t;
        t.Unlocked = i % 2 == 0;
        t.Purchased = i % 3 == 0;
        t.UpgradeUnlockedIndex = i % 11 - 1;
        t.UpgradePurchasedIndex = i % 7 - 1;
        s.Tricks.Set("Trick_State_" + std::to_string(i), t);
    }
    for (int i = 0; i < 8; ++i)
        s.Perks.Set("Perk " + std::to_string(i), CSavePerk{i % 4, i % 3});
    for (int i = 0; i < 39; ++i) {
        CSaveSpot spot;
        spot.Unlocked = true;
        spot.Beaten = i % 2 == 1;
        spot.GoalTier = i % 3;
        for (int g = 0; g < 9; ++g) {
            spot.Goals.push_back((g + i) % 2 == 0);
            spot.PurchasedGoals.push_back(g % 4 == 0);
        }
        spot.RecordScore = 10000 * i;
        spot.RecordCombo = 77 * i;
        s.Spots.Set("City" + std::to_string(i / 5) + "_Spot" + std::to_string(i % 5), spot);
    }
    for (int i = 0; i < 200; ++i) {
        s.Cas.Set("item_" + std::to_string(i), CSaveCas{i % 2 == 0, i % 5 == 0});
    }
    for (int i = 0; i < 100; ++i)
        s.Gaps.Set("Gap number " + std::to_string(i), i * 3 + 1);
    return s;
}

// A stored record with every int member at `value`, every long at `ticks`
// and every flag set, and one entry of each map and list holding `value`
// too: the widest record play could never write.
inline std::string EveryCountAt(int value, std::int64_t ticks) {
    using Json = nlohmann::ordered_json;
    CSave probe{engine::DateTime()};
    Json out = Json::object();
    CSave::Fields(probe, [&](const char* name, const auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, int>) out[name] = value;
        if constexpr (std::is_same_v<T, std::int64_t>) out[name] = ticks;
        if constexpr (std::is_same_v<T, bool>) out[name] = true;
    });
    out["perkKeys"] = {"Get Up Free"};
    out["perkValues"] = {{{"UpgradeUnlockedIndex", value}, {"UpgradePurchasedIndex", value}}};
    out["trickKeys"] = {"Kickflip"};
    out["trickValues"] = {{{"UpgradeUnlockedIndex", value}, {"UpgradePurchasedIndex", value}}};
    out["spotKeys"] = {"Training_Basic"};
    out["spotValues"] = {{{"Unlocked", true}, {"GoalTier", value}, {"RecordScore", value}}};
    out["gapKeys"] = {"Rail Gap"};
    out["gapValues"] = {value};
    out["CrateRewards"] = Json::array();
    return out.dump();
}

// A stored record of one object with `members` short keys beside its coins.
inline std::string WideRecord(std::size_t members) {
    std::string text = "{\"Coins\":1";
    for (std::size_t i = 0; i < members; ++i)
        text += ",\"" + std::to_string(i) + "\":0";
    return text + "}";
}

// Runs the scope in another time zone (a POSIX TZ text such as "EET-2").
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (had_) {
            setenv("TZ", old_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    bool had_ = false;
    std::string old_;
};

}  // namespace zandrel::testing
