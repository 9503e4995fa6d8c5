#pragma once

#include <memory>
#include <vector>

namespace zandrel {

class CGame;
class CPerk;

// The perk table. The least form: the eight perks by name and the crate
// perk's chance step.
class DPerks {
public:
    explicit DPerks(CGame& game);
    ~DPerks();

    int BuffCrateChanceIncrement() const { return buffCrateChanceIncrement; }

    // In ePerkType order.
    std::vector<std::unique_ptr<CPerk>> Perks;

private:
    void perks(CGame& game);

    int buffCrateChanceIncrement = 3;  // % crate chance per crate-perk level + 1
};

}  // namespace zandrel
