#pragma once

#include <string>

namespace zandrel {

// Where the inventory shows its balances: the header's counters, the HUD's
// drink pickup, the run sheet's drink items and the main page's crate badge.
// The menus implement it.
class IInventoryView {
public:
    virtual void ShowCoins(const std::string& text) = 0;
    virtual void ShowDrinks(const std::string& text) = 0;
    virtual void ShowGems(const std::string& text) = 0;
    virtual void ShowTokens(const std::string& text) = 0;
    // The header's pallet and gem bars.
    virtual void UpdatePortions() = 0;
    // The HUD's pickup: empty or held, and "1/1".
    virtual void ShowRunDrinks(bool held, const std::string& amount) = 0;
    virtual void PopRunDrink() = 0;
    virtual void UpdateDrinkItems() = 0;
    virtual void UpdateCrateNotification() = 0;

protected:
    ~IInventoryView() = default;
};

}  // namespace zandrel
