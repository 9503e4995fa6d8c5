#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/CSaveCas.h"
#include "core/CSavePerk.h"
#include "core/CSaveReward.h"
#include "core/CSaveSpot.h"
#include "core/CSaveTrick.h"
#include "core/SaveMap.h"
#include "engine/DateTime.h"

namespace zandrel {

// The whole persistent state of one player. Every manager reads and writes
// its own fields in place; only CSaveManager::SaveGame stores the record.
// The maps are the working form; PreSave copies them into the key and value
// lists that are stored, PostLoad rebuilds them from those lists.
class CSave {
public:
    static constexpr int kCasParts = 12;
    // Longer stored lists are cut at load: play makes a few hundred entries at
    // most, and a hostile file must not cost minutes at every launch.
    static constexpr std::size_t kMaxListEntries = 10000;
    // Endless goals not yet spent on a crate: a reveal spends them five at a
    // time, so a launch finds at most one run's goals and four more; every
    // five left become a crate at launch.
    static constexpr int kMaxEndlessChecks = 100;
    // A cycle of advert crates holds one or two.
    static constexpr int kMaxAdCrates = 2;

    // A new player's record; its six dates count from `now` (a local time).
    explicit CSave(const engine::DateTime& now);
    // The same from the system's local clock.
    CSave();

    // Launches, play time and front-end flags.
    int BootTimes = 0;
    int OpenTime = 0;
    int Stance = 0;
    std::string BuildVersion;
    int MoreGamesTimesOpened = 0;
    bool MoreGamesClicked = false;
    bool CompletedUseDrink = false;
    bool CompletedUsePerk = false;
    bool CompletedBuyGoal = false;
    bool CompletedReview = false;

    // Totals and achievement counters.
    int EarnedCoins = 0;
    int EarnedDrinks = 0;
    int EarnedCommonCrates = 0;
    int EarnedRareCrates = 0;
    int EarnedEpicCrates = 0;
    int PurchasedCrates = 0;
    int RampsSmashed = 0;
    int CamerasSmashed = 0;
    int DonutsSmashed = 0;
    int GratesSmashed = 0;
    int PedestriansStoked = 0;
    int BirdsStartled = 0;
    int CompletedGoals = 0;
    int CompletedDailyChallenges = 0;
    int CompletedGaps = 0;
    int Bails = 0;
    int Wallplants = 0;
    int VertAirs = 0;
    int Ollies = 0;
    int Transfers = 0;
    int Spins = 0;
    int Flips = 0;
    int Rolls = 0;
    int ManualDistance = 0;
    int NoseManualDistance = 0;
    int GrindDistance = 0;
    int SlideDistance = 0;
    int Fliptricks = 0;
    int Manuals = 0;
    int NoseManuals = 0;
    int Grinds = 0;
    int Slides = 0;
    int Grabs = 0;
    int EndlessRuns = 0;

    // Records.
    int RecordOverallCombo = 0;
    int RecordScore = 0;
    int RecordCombo = 0;
    int RecordDistance = 0;
    int RecordTier = 0;
    int RecordPracticeScore = 0;
    int RecordPracticeCombo = 0;

    // Landed gaps: times per gap name.
    SaveMap<int> Gaps;
    std::vector<std::string> gapKeys;
    std::vector<int> gapValues;

    // Training, advert crates, daily challenge and return rewards; each date
    // lives in memory and travels through its ticks field (a UTC file time).
    bool FirstBasic = true;
    int AdCrates = 0;
    int AdCratesMax = 2;
    engine::DateTime AdCrateUnlock;  // now minus 24 hours
    std::int64_t AdCrateUnlockTicks = 0;
    int DailyToday = 0;
    int DailyLetter = 0;
    engine::DateTime DailyUnlock;  // now
    std::int64_t DailyUnlockTicks = 0;
    engine::DateTime DailyExpire;  // now plus 24 hours
    std::int64_t DailyExpireTicks = 0;
    engine::DateTime ReturnRewardDateShort;  // now plus 5 days
    std::int64_t ReturnRewardDateShortTicks = 0;
    engine::DateTime ReturnRewardDateMedium;  // now plus 10 days
    std::int64_t ReturnRewardDateMediumTicks = 0;
    engine::DateTime ReturnRewardDateLong;  // now plus 15 days
    std::int64_t ReturnRewardDateLongTicks = 0;

    // Settings.
    bool MusicOn = true;
    bool SfxOn = true;
    bool AmbienceOn = true;
    int Language = 0;
    int Quality = -1;
    bool PedsOn = true;
    bool PropsOn = true;
    bool VehiclesOn = true;
    bool ShadowsOn = true;

    // Currencies, checks, stocks and portions.
    int Coins = 6000;
    int Drinks = 5;
    int Gems = 5;
    int CareerChecks = 0;
    int TotalCareerChecks = 0;
    int EndlessChecks = 0;
    int TotalEndlessChecks = 0;
    int CratepacksEpic = 0;
    int CratepacksRare = 0;
    int CratepacksCommon = 1;
    int CratesEpic = 0;
    int CratesRare = 0;
    int CratesCommon = 0;
    int GemPortion = 0;
    int CoinPalletPortion = 0;
    int DrinkPalletPortion = 0;
    int SaveUps = 0;

    // The wardrobe: equipped item id per CCasManager::eCasParts ("" is the
    // part's default) and the sub-record maps with their stored lists.
    std::vector<std::string> CasEquipped = std::vector<std::string>(kCasParts);
    SaveMap<CSaveCas> Cas;
    std::vector<std::string> casKeys;
    std::vector<CSaveCas> casValues;
    SaveMap<CSaveTrick> Tricks;
    std::vector<std::string> trickKeys;
    std::vector<CSaveTrick> trickValues;
    SaveMap<CSavePerk> Perks;
    std::vector<std::string> perkKeys;
    std::vector<CSavePerk> perkValues;
    SaveMap<CSaveSpot> Spots;
    std::vector<std::string> spotKeys;
    std::vector<CSaveSpot> spotValues;

    // The crate being opened, until each of its rewards is paid, and whether
    // today's daily-challenge reward was taken (older records hold neither).
    std::vector<CSaveReward> CrateRewards;
    bool DailyChallengeTaken = false;
    // Not stored: false after reading a record that held no taken flag.
    bool DailyChallengeTakenRead = true;

    // The latest clock reading the game has seen (a UTC file time), and
    // whether the return dates were last set while the clock read more than
    // a few minutes earlier: a clock set back then forward again must not pay
    // return crates (older records hold neither and read 0 and false).
    std::int64_t LatestClockTicks = 0;
    bool ReturnRewardClockBack = false;

    // Members of the stored object this version does not know (a newer
    // version's), written back as they came after the known ones.
    nlohmann::ordered_json UnknownMembers = nlohmann::ordered_json::object();

    // Fills the stored form from the working form, just before writing.
    void PreSave();
    // Rebuilds the working form from the stored form, just after reading, and
    // repairs whatever a damaged or tampered record could hold.
    void PostLoad();

    // The stored form as one compact JSON object, members in declaration order.
    nlohmann::ordered_json ToJson() const;
    std::string ToJsonText() const;
    // Reads the stored members found in `object` into this record; missing or
    // mistyped members keep their values (the latter with a log line),
    // unknown ones are kept in UnknownMembers. False when `object` is not a
    // JSON object.
    bool FromJson(const nlohmann::ordered_json& object);
    // The same from JSON text; false when it does not parse to an object
    // (nested deeper than a record can be counts as not parsing), with
    // `problem` saying why.
    bool FromJsonText(std::string_view text, std::string* problem = nullptr);

    // Crates earned of every kind, the counters' sum (saturating).
    int EarnedCrates() const;

    // Every stored member, in stored order.
    template <class R, class V>
    static void Fields(R& r, V&& v) {
        v("BootTimes", r.BootTimes);
        v("OpenTime", r.OpenTime);
        v("Stance", r.Stance);
        v("BuildVersion", r.BuildVersion);
        v("MoreGamesTimesOpened", r.MoreGamesTimesOpened);
        v("MoreGamesClicked", r.MoreGamesClicked);
        v("CompletedUseDrink", r.CompletedUseDrink);
        v("CompletedUsePerk", r.CompletedUsePerk);
        v("CompletedBuyGoal", r.CompletedBuyGoal);
        v("CompletedReview", r.CompletedReview);
        v("EarnedCoins", r.EarnedCoins);
        v("EarnedDrinks", r.EarnedDrinks);
        v("EarnedCommonCrates", r.EarnedCommonCrates);
        v("EarnedRareCrates", r.EarnedRareCrates);
        v("EarnedEpicCrates", r.EarnedEpicCrates);
        v("PurchasedCrates", r.PurchasedCrates);
        v("RampsSmashed", r.RampsSmashed);
        v("CamerasSmashed", r.CamerasSmashed);
        v("DonutsSmashed", r.DonutsSmashed);
        v("GratesSmashed", r.GratesSmashed);
        v("PedestriansStoked", r.PedestriansStoked);
        v("BirdsStartled", r.BirdsStartled);
        v("CompletedGoals", r.CompletedGoals);
        v("CompletedDailyChallenges", r.CompletedDailyChallenges);
        v("CompletedGaps", r.CompletedGaps);
        v("Bails", r.Bails);
        v("Wallplants", r.Wallplants);
        v("VertAirs", r.VertAirs);
        v("Ollies", r.Ollies);
        v("Transfers", r.Transfers);
        v("Spins", r.Spins);
        v("Flips", r.Flips);
        v("Rolls", r.Rolls);
        v("ManualDistance", r.ManualDistance);
        v("NoseManualDistance", r.NoseManualDistance);
        v("GrindDistance", r.GrindDistance);
        v("SlideDistance", r.SlideDistance);
        v("Fliptricks", r.Fliptricks);
        v("Manuals", r.Manuals);
        v("NoseManuals", r.NoseManuals);
        v("Grinds", r.Grinds);
        v("Slides", r.Slides);
        v("Grabs", r.Grabs);
        v("EndlessRuns", r.EndlessRuns);
        v("RecordOverallCombo", r.RecordOverallCombo);
        v("RecordScore", r.RecordScore);
        v("RecordCombo", r.RecordCombo);
        v("RecordDistance", r.RecordDistance);
        v("RecordTier", r.RecordTier);
        v("RecordPracticeScore", r.RecordPracticeScore);
        v("RecordPracticeCombo", r.RecordPracticeCombo);
        v("gapKeys", r.gapKeys);
        v("gapValues", r.gapValues);
        v("FirstBasic", r.FirstBasic);
        v("AdCrates", r.AdCrates);
        v("AdCratesMax", r.AdCratesMax);
        v("AdCrateUnlockTicks", r.AdCrateUnlockTicks);
        v("DailyToday", r.DailyToday);
        v("DailyLetter", r.DailyLetter);
        v("DailyUnlockTicks", r.DailyUnlockTicks);
        v("DailyExpireTicks", r.DailyExpireTicks);
        v("ReturnRewardDateShortTicks", r.ReturnRewardDateShortTicks);
        v("ReturnRewardDateMediumTicks", r.ReturnRewardDateMediumTicks);
        v("ReturnRewardDateLongTicks", r.ReturnRewardDateLongTicks);
        v("MusicOn", r.MusicOn);
        v("SfxOn", r.SfxOn);
        v("AmbienceOn", r.AmbienceOn);
        v("Language", r.Language);
        v("Quality", r.Quality);
        v("PedsOn", r.PedsOn);
        v("PropsOn", r.PropsOn);
        v("VehiclesOn", r.VehiclesOn);
        v("ShadowsOn", r.ShadowsOn);
        v("Coins", r.Coins);
        v("Drinks", r.Drinks);
        v("Gems", r.Gems);
        v("CareerChecks", r.CareerChecks);
        v("TotalCareerChecks", r.TotalCareerChecks);
        v("EndlessChecks", r.EndlessChecks);
        v("TotalEndlessChecks", r.TotalEndlessChecks);
        v("CratepacksEpic", r.CratepacksEpic);
        v("CratepacksRare", r.CratepacksRare);
        v("CratepacksCommon", r.CratepacksCommon);
        v("CratesEpic", r.CratesEpic);
        v("CratesRare", r.CratesRare);
        v("CratesCommon", r.CratesCommon);
        v("GemPortion", r.GemPortion);
        v("CoinPalletPortion", r.CoinPalletPortion);
        v("DrinkPalletPortion", r.DrinkPalletPortion);
        v("SaveUps", r.SaveUps);
        v("CasEquipped", r.CasEquipped);
        v("casKeys", r.casKeys);
        v("casValues", r.casValues);
        v("trickKeys", r.trickKeys);
        v("trickValues", r.trickValues);
        v("perkKeys", r.perkKeys);
        v("perkValues", r.perkValues);
        v("spotKeys", r.spotKeys);
        v("spotValues", r.spotValues);
        v("CrateRewards", r.CrateRewards);
        v("DailyChallengeTaken", r.DailyChallengeTaken);
        v("LatestClockTicks", r.LatestClockTicks);
        v("ReturnRewardClockBack", r.ReturnRewardClockBack);
    }

    friend bool operator==(const CSave&, const CSave&) = default;
};

}  // namespace zandrel
