#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "engine/Log.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/goals/GoalRig.h"
#include "support/GameWorld.h"

namespace zandrel::testing {

// A career document written in a few calls: cities of spots, each spot with
// its costs and a number of goals (finish goals unless told).
struct CareerText {
    struct Spot {
        Spot(std::string n, int u = 0, int p = 0, int g = 9, std::string e = {})
            : name(std::move(n)), unlock(u), purchase(p), goals(g), extra(std::move(e)) {}
        std::string name;
        int unlock = 0;
        int purchase = 0;
        int goals = 9;
        std::string extra;  // more children of the spot element
        bool session = false;
    };
    int numCities = 4;
    std::vector<std::pair<std::string, std::vector<Spot>>> cities;

    std::string Xml() const {
        std::string x = "<career><settings numCities=\"" + std::to_string(numCities) +
                        "\" drinkRestoreTime=\"12.5\" streetsCrateReward=\"2\" "
                        "subwaysCrateReward=\"3\" rooftopsCrateReward=\"4\"/><cities>";
        for (const auto& [city, spots] : cities) {
            x += "<city displayName=\"" + city + "\"><spots>";
            for (const Spot& s : spots) {
                x += "<spot displayName=\"" + s.name + "\" levelName=\"" + city + "_" + s.name +
                     "\" unlock_cost=\"" + std::to_string(s.unlock) + "\" purchase_cost=\"" +
                     std::to_string(s.purchase) + "\" goalSkip_cost=\"2\"" +
                     (s.session ? " isSessionLevel=\"\"" : "") + ">";
                x += "<timeLimits time01=\"30\" time02=\"45.5\" time03=\"60\"/><goals>";
                for (int i = 0; i < s.goals; ++i)
                    x += "<goal type=\"finish\"/>";
                x += "</goals>" + s.extra + "</spot>";
            }
            x += "</spots></city>";
        }
        return x + "</cities></career>";
    }
};

// The booted game whose career is read again from a test's document.
class CareerRig : public GoalRig {
protected:
    CCareerManager& career() { return *g.game().CareerManager; }

    // Reads `text` as the career document, the repairs included.
    void Read(const std::string& text) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(text.c_str()));
        career().loadProgression(doc);
        career().applySaveRepairs();
    }
    // An existing player's save: records are read, and the first basics run is behind.
    void ExistingSave() {
        game().SaveManager->DataState = CSaveManager::IN_SAVEFILE;
        save().FirstBasic = false;
    }
    CSpot& spot(int c, int s) { return career().Cities.at(c).Spots.at(s); }
    CSpotGoals& spotGoals(int c, int s) { return goals().CareerGoals.at(c).SpotGoals.at(s); }
    // Marks d goals of a spot completed, as earlier runs left them.
    void Complete(int c, int s, int d) {
        for (int i = 0; i < d; ++i)
            spotGoals(c, s).Goals.at(i).Completed = true;
    }
};

}  // namespace zandrel::testing
