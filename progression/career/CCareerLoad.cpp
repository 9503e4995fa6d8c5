// The career model: the career document read once at start-up and merged
// with the player's spot records by level name. A spot without a record gets
// a new one (bought at once when it costs no coins); a record shorter than
// the document's goals is padded with false. Saves made before a spot was
// added to the document are repaired after the read (the repair table).
#include <iterator>
#include <string>

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "core/CXmlManager.h"
#include "core/ISplashView.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/ui/UiText.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"

namespace zandrel {

namespace {

// A spot added after saves were made: a player who had reached the spot
// before it (`afterSpot` unlocked) finds it open; with `cityUnlocked`
// unlocked too, every later spot of the city as well.
struct SaveRepair {
    int city;
    int spot;
    int afterSpot;
    int cityUnlocked;  // -1: none
    const char* splash;
};
// clang-format off
constexpr SaveRepair kSaveRepairs[] = {
    {2, 8, 7,  3, "Post Initializing:\n\tCAREER PATCH SUBWAY"},
    {3, 6, 5, -1, "Post Initializing:\n\tCAREER PATCH ROOFTOP"},
};
// clang-format on

void PadTo(std::vector<bool>& flags, std::size_t size) {
    if (flags.size() < size) flags.resize(size, false);
}

}  // namespace

void CCareerManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CCareerManager::Initialize");
    PostInitialized = false;
    currentLevel = nullptr;
    currentCLevel = nullptr;
    Cities.clear();
    CurrentCityIndex = 0;
    CurrentSpotIndex = 0;
    LevelStokens.clear();
}

void CCareerManager::PostInitialize() {
    engine::TraceCall(*this, "CCareerManager::PostInitialize");
    recordScore = -1;
    recordCombo = -1;
    loadProgression();
    UpdateProgression(false);
    PostInitialized = true;
}

void CCareerManager::ReloadCareer() {
    if (game && game->GoalManager) game->GoalManager->CareerGoals.clear();
    PostInitialize();
}

CSave* CCareerManager::save() const {
    return game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
}

void CCareerManager::showSplash(const std::string& text) const {
    if (ISplashView* view = SplashViewOf(game)) view->ShowSplashText(text);
}

void CCareerManager::loadProgression() {
    CXmlManager* xml = game ? game->XmlManager.get() : nullptr;
    const CXmlManager::Reader reader = xml ? xml->GetXmlReader(CXmlManager::Career) : nullptr;
    loadProgression(reader ? static_cast<pugi::xml_node>(*reader) : pugi::xml_node());
    if (xml) xml->DisposeTempDoc();
    applySaveRepairs();
}

void CCareerManager::loadProgression(const pugi::xml_node& document) {
    showSplash("Post Initializing:\n\tCAREER PROG LOAD");
    Cities.clear();
    PurchasedSpotRewards.clear();
    repairsDue = 0;
    CGoalManager* goals = game ? game->GoalManager.get() : nullptr;
    // The goal lists run parallel to the cities: a second read replaces them.
    if (goals) goals->CareerGoals.clear();

    CCareerDocument::Faults faults;
    auto makeGoal = [goals](const pugi::xml_node& e) {
        return goals ? goals->MakeCareerGoal(e) : CGoal{};
    };
    CCareerDocument doc = CCareerDocument::Read(document, makeGoal, faults);
    for (const std::string& fault : faults)
        engine::Log::Warning("# # # CAREER DOCUMENT: " + fault);
    numCities = doc.settings.numCities;
    drinkRestoreTime = doc.settings.drinkRestoreTime;
    streetsCrateReward = doc.settings.streetsCrateReward;
    subwaysCrateReward = doc.settings.subwaysCrateReward;
    rooftopsCrateReward = doc.settings.rooftopsCrateReward;

    for (std::size_t c = 0; c < doc.cities.size(); ++c) {
        CCareerDocument::City& read = doc.cities[c];
        CCity city;
        city.DisplayName = read.DisplayName;
        city.Index = static_cast<int>(c);
        CCityGoals cityGoals;
        for (CCareerDocument::Spot& entry : read.spots) {
            mergeSpot(city, entry.spot, entry.goals, static_cast<int>(c), entry.spot.Index);
            city.Spots.push_back(std::move(entry.spot));
            cityGoals.SpotGoals.push_back(std::move(entry.goals));
        }
        Cities.push_back(std::move(city));
        if (goals) goals->CareerGoals.push_back(std::move(cityGoals));
    }
}

// Steps 4 to 13 of the read for one spot: its save record, goals, reward and records.
void CCareerManager::mergeSpot(CCity& city, CSpot& spot, CSpotGoals& goals, int c, int s) {
    CSave* record = save();
    const bool inSaveFile =
        game && game->SaveManager && game->SaveManager->DataState == CSaveManager::IN_SAVEFILE;
    CSaveSpot* saved = record && inSaveFile ? record->Spots.Find(spot.LevelName) : nullptr;
    if (saved) {
        spot.SaveSpot = saved;
        spot.Unlocked = saved->Unlocked;
        spot.Purchased = saved->Purchased;
        spot.Beaten = saved->Beaten;
        spot.RewardPurchased = saved->RewardPurchased;
        spot.GoalTier = saved->GoalTier;
    } else if (record) {
        CSaveSpot fresh;
        spot.Purchased = spot.PurchaseCost == 0;
        fresh.Purchased = spot.Purchased;
        if (!record->FirstBasic) {
            showSplash("Post Initializing:\n\tCAREER PATCH A " + std::to_string(c) + ", " +
                       std::to_string(s));
            auto unlockedAt = [&](int index) {
                return index >= 0 && index < static_cast<int>(city.Spots.size()) &&
                       city.Spots[index].Unlocked;
            };
            for (std::size_t i = 0; i < std::size(kSaveRepairs); ++i) {
                const SaveRepair& repair = kSaveRepairs[i];
                if (repair.city == c && repair.spot == s && unlockedAt(repair.afterSpot))
                    repairsDue |= 1u << i;
            }
        }
        spot.SaveSpot = &record->Spots.Set(spot.LevelName, std::move(fresh));
    }
    if (spot.Unlocked) city.Unlocked = true;

    const std::size_t n = goals.Goals.size();
    if (saved) {
        // A record older than the document's goals: the new goals start open.
        PadTo(saved->Goals, n);
        PadTo(saved->PurchasedGoals, n);
        for (std::size_t i = 0; i < n; ++i) {
            goals.Goals[i].Completed = saved->Goals[i];
            goals.Goals[i].Purchased = saved->PurchasedGoals[i];
        }
    } else if (spot.SaveSpot) {
        spot.SaveSpot->Goals.assign(n, false);
        spot.SaveSpot->PurchasedGoals.assign(n, false);
    }
    if (c > 0 && spot.Unlocks.empty())
        engine::Log::Warning("!!! " + city.DisplayName + ": " + spot.DisplayName +
                             " has no unlocks");
    if (spot.RewardPurchased && !spot.Unlocks.empty())
        PurchasedSpotRewards[spot.Unlocks.front().Id] = true;
    if (n != 9)
        engine::Log::Warning("!!! " + city.DisplayName + ": " + spot.DisplayName +
                             " doesn't have 9 goals: " + std::to_string(n));
    goals.SetTiers();
    if (saved) {
        spot.HighScore = saved->RecordScore;
        spot.HighCombo = saved->RecordCombo;
    }
    if (spot.HighScore > recordScore) recordScore = spot.HighScore;
    if (spot.HighCombo > recordCombo) recordCombo = spot.HighCombo;
}

void CCareerManager::applySaveRepairs() {
    auto unlock = [this](int c, int s) {
        if (c >= static_cast<int>(Cities.size())) return;
        std::vector<CSpot>& spots = Cities[c].Spots;
        if (s < 0 || s >= static_cast<int>(spots.size())) return;
        spots[s].Unlocked = true;
        if (spots[s].SaveSpot) spots[s].SaveSpot->Unlocked = true;
    };
    for (std::size_t i = 0; i < std::size(kSaveRepairs); ++i) {
        const SaveRepair& repair = kSaveRepairs[i];
        if ((repairsDue & (1u << i)) == 0) continue;
        showSplash(repair.splash);
        unlock(repair.city, repair.spot);
        const bool follow = repair.cityUnlocked >= 0 &&
                            repair.cityUnlocked < static_cast<int>(Cities.size()) &&
                            Cities[repair.cityUnlocked].Unlocked;
        if (!follow || repair.city >= static_cast<int>(Cities.size())) continue;
        for (int s = repair.spot + 1; s < static_cast<int>(Cities[repair.city].Spots.size()); ++s)
            unlock(repair.city, s);
    }
    repairsDue = 0;
}

}  // namespace zandrel
