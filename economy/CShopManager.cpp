/*
 * Owns the shop catalogue and finds a shipment's row by its crate type. The catalogue exists from
 * construction, but its rows get localised names only once Initialize has stored the game.
 */
#include "economy/CShopManager.h"

#include "core/CGame.h"
#include "economy/DShop.h"
#include "engine/CallTrace.h"
#include "engine/World.h"

namespace zandrel {

CShopManager::CShopManager() : data(std::make_unique<DShop>()) {}
CShopManager::~CShopManager() = default;

void CShopManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CShopManager::Initialize");
    // Replaces the catalogue made in the constructor, so a reference obtained earlier from
    // GetCratePackItem no longer holds after this call.
    data = std::make_unique<DShop>();
    UpdateInventoryNamesAndDescriptions();
}

void CShopManager::PostInitialize() {
    engine::TraceCall(*this, "CShopManager::PostInitialize");
}

void CShopManager::OnBeginRun() {
    engine::TraceCall(*this, "CShopManager::OnBeginRun");
}

void CShopManager::OnEndRun() {}

void CShopManager::UpdateInventoryNamesAndDescriptions() {
    if (game) data->UpdateInventoryNamesAndDescriptions(game->world().localization());
}

const CConsumableItem& CShopManager::GetCratePackItem(CRewardManager::eCrateType type) const {
    // The indices follow the order in which DShop adds its rows: epic 0, rare 1, common 2.
    // Reordering them there means changing them here.
    switch (type) {
        case CRewardManager::CRATEPACK_RARE:
            return data->CratePackItems[1];
        case CRewardManager::CRATEPACK_COMMON:
            return data->CratePackItems[2];
        default:
            return data->CratePackItems[0];
    }
}

}  // namespace zandrel
