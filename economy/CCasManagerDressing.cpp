// Dressing: one catalogue item at a time on any model, with the rules between
// hats, hair and bare skin; the player's dressings reach the shop copy (every
// part) and the ragdoll copy (the body's parts) as well.

#include "core/CGame.h"
#include "economy/CCasItem.h"
#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "skater/CSkaterActionManager.h"

namespace zandrel {

namespace {

using M = CCasManager;

// Hair that leaves the head's top bare, so the skin under it shows.
bool KeepsHeadSkin(const std::string& model) {
    return model.empty() || model == "hair_mohawk" || model == "hair_shoehorn";
}

// Whole names are compared, so any other shirt model hides the arms.
bool ShowsArms(const std::string& model) {
    return model.empty() || model == "shirt_short" || model == "shirt_sleevless";
}

// Unlike the arms rule this looks for "shorts" anywhere in the name.
bool ShowsLowerLegs(const std::string& model) {
    return model.empty() || model.find("shorts") != std::string::npos;
}

}  // namespace

// Returns the none item with exactly this hash, or null, which callers must expect. The missing
// item is logged once, not at each change of hat or hair.
CCasItem* CCasManager::noneItem(const ItemList& list, int hash) const {
    CCasItem* found = findItem(list, hash);
    // The default fallback would put a real hair under a hat.
    if (found && found->IsNone && found->hash == hash) return found;
    if (!reportedNoNone) {
        reportedNoNone = true;
        engine::Log::Error("!!! CAS: no hairNone or hatFwNone none item; the part stays worn !!!");
    }
    return nullptr;
}

void CCasManager::takeOff(eCasParts part, int noneHash, bool save) {
    CCasItem* none = noneItem(*Items(part), noneHash);
    if (!none) return;
    const CCasItem* worn = CurrentEquippedItems[part];
    // A none item already worn stays, even if it is not the one asked for.
    if (!worn || !worn->IsNone) CurrentEquippedItems[part] = none;
    // A try-on changes only what is worn; saved, the none item is saved too,
    // so the outfit read back at the next launch is the one seen.
    if (!save) return;
    // Only the hat's last owned entry moves to the none item; the entry for hair keeps the last
    // owned hair.
    if (part == CAS_HAT) LastEquippedPurchasedItems[part] = none;
    if (casEquippedHashes[part] != none->hash) SkaterPartChanged(*none);
}

bool CCasManager::isPlayer(const CCasModel& model) const {
    return casModel.get() == &model;
}

// Dresses one model and, if it is the player's, its copies first. The copies get save = false and
// are not the player's model, so the nested calls neither recurse further nor touch the worn and
// saved state.
void CCasManager::SetItem(CCasItem* item, CCasModel& model, bool save, bool selectingShavedHair) {
    if (!item) {
        engine::Log::Error("!!! SetItem passed null item !!!");
        return;
    }
    const bool player = isPlayer(model);
    if (player) {
        if (CCasModel* shop = skateshopCasModel.get(); shop && shop != &model)
            SetItem(item, *shop, false, selectingShavedHair);
        if (CCasModel* ragdoll = ragdollCasModel.get();
            ragdoll && ragdoll != &model && item->part <= CAS_SHOES)
            SetItem(item, *ragdoll, false, selectingShavedHair);
    }
    // Comes after the copies, so a shop copy with a board still gets the board part when the
    // player's model has none. On this model nothing is worn or saved then.
    if (item->part > CAS_SHOES && !model.HasBoard()) return;
    // The rules run first: they clear the part that cannot be worn together with this one and set
    // the skin. applyTexture then shows the item's own mesh.
    applyPartRules(*item, model, save, selectingShavedHair);
    applyTexture(*item, model);
    if (save) {
        // Each saved change starts the idle period afresh; Update ends it once casIdleSeconds have
        // passed.
        doCasIdle = true;
        casIdleTime = world().clock().preciseTime() + casIdleSeconds;
        SkaterPartChanged(*item);
    }
    if (player) {
        CurrentEquippedItems[item->part] = item;
        // Trying on an item that is not owned changes what is worn but leaves the last owned item
        // to return to.
        if (item->Purchased()) LastEquippedPurchasedItems[item->part] = item;
    }
}

void CCasManager::applyPartRules(CCasItem& item, CCasModel& model, bool save,
                                 bool selectingShavedHair) {
    const bool player = isPlayer(model);
    switch (item.part) {
        case CAS_HAT:
            // A hat with a mesh and hair exclude each other. Putting one on clears the hair
            // meshes, records the hair none item for the player and hides the skin under the hat.
            // A none hat leaves the hair alone and shows that skin.
            if (!item.model.empty()) {
                model.ClearCategory(CAS_HAIR);
                if (player) takeOff(CAS_HAIR, hairNoneHash, save);
            }
            model.ShowSkin(SKIN_HAT, item.model.empty());
            break;
        case CAS_HAIR:
            // Shaved hair has no mesh, so the flag is what tells a chosen shaved head, which takes
            // the hat off, from a plain none hair, which does not.
            if (!item.model.empty() || selectingShavedHair) {
                model.ClearCategory(CAS_HAT);
                if (player) takeOff(CAS_HAT, hatNoneHash, save);
            }
            model.ShowSkin(SKIN_HAT, KeepsHeadSkin(item.model));
            break;
        case CAS_TORSO:
            model.ShowSkin(SKIN_CHEST, item.model.empty());
            model.ShowSkin(SKIN_ARMS, ShowsArms(item.model));
            break;
        case CAS_PANTS:
            model.ShowSkin(SKIN_THIGHS, item.model.empty());
            model.ShowSkin(SKIN_KNEES, ShowsLowerLegs(item.model));
            model.ShowSkin(SKIN_ANKLES, ShowsLowerLegs(item.model));
            break;
        case CAS_SHOES:
            model.ShowSkin(SKIN_FEET, item.model.empty());
            break;
        default:
            break;
    }
}

// An item without a texture has nothing to show, so its part is cleared. A texture that fails to
// load returns before any change and leaves the earlier look in place.
void CCasManager::applyTexture(const CCasItem& item, CCasModel& model) {
    if (item.texture.empty()) {
        model.ClearCategory(item.part);
        return;
    }
    const std::string path = std::string("CAS/") + TextureFolder(item.part) + item.texture;
    auto texture = engine::RenderSystem::TextureFor(world(), path);
    if (!texture) {
        engine::Log::Errorf("Couldn't load {} from Resources", path);
        return;
    }
    if (item.part == CAS_FACE) {
        const std::string bodyPath =
            std::string("CAS/") + TextureFolder(CAS_FACE) + item.secondaryTexture;
        // Both textures are loaded before SetSkin, so a failed one cannot leave a new head on an
        // old body.
        auto body = engine::RenderSystem::TextureFor(world(), bodyPath);
        if (!body) {
            engine::Log::Errorf("Couldn't load {} from Resources", bodyPath);
            return;
        }
        model.SetSkin(texture, body);
        return;
    }
    auto& set = model.CasCategoryMeshRenderers[item.part].MeshRenderers;
    const auto found = set.find(item.model);
    // Hides every mesh of the part so that just the new one shows. `found` stays valid because
    // ClearCategory changes the renderers and not the map.
    model.ClearCategory(item.part);
    if (found == set.end() || !found->second) {
        // The document names a mesh this character does not carry.
        engine::Log::Errorf("!!! CAS ITEM ID: {} model {} is not on {}; the part stays bare !!!",
                            item.id, item.model, model.gameObject().name());
        return;
    }
    engine::SkinnedMeshRenderer& r = *found->second;
    r.SetTexture(std::move(texture));
    r.SetColor(item.color);
    r.gameObject().SetActive(true);
}

void CCasManager::Update() {
    if (doCasIdle && world().clock().preciseTime() > casIdleTime) doCasIdle = false;
}

// Puts on a random owned item of the part and saves it; an empty list leaves the part as it is.
// With shavedWhenFirst, drawing position 0 counts as choosing a shaved head.
void CCasManager::randomOwned(eCasParts part, bool shavedWhenFirst) {
    ItemRefs* owned = PurchasedItems(part);
    CCasModel* player = casModel.get();
    if (!owned || owned->empty() || !player) return;
    const int index = world().random().Range(0, static_cast<int>(owned->size()));
    SetItem((*owned)[static_cast<std::size_t>(index)], *player, true,
            shavedWhenFirst && index == 0);
}

void CCasManager::RandomizeSkater(bool /*usePurchased*/) {
    CCasModel* player = casModel.get();
    if (!player) return;
    player->Reset();
    engine::Random& random = world().random();
    randomOwned(CAS_FACE);
    // Hat or hair, not both, since each takes the other off. About one run in three draws a hat.
    if (random.Value() < 0.333f) {
        randomOwned(CAS_HAT);
        // A none hat under a reset model leaves the head bare: what is worn
        // and saved says so too.
        const CCasItem* hat = CurrentEquippedItems[CAS_HAT];
        if (hat && hat->IsNone) SetItem(noneItem(Hair, hairNoneHash), *player, true, false);
    } else {
        randomOwned(CAS_HAIR, true);
    }
    // Facial hair and accessory start from the catalogue's first entries.
    // Only owned items go on (or the part's none item): a first entry not
    // owned is skipped rather than given away.
    for (eCasParts part : {CAS_FACIALHAIR, CAS_FACIALACC}) {
        const ItemList& all = *Items(part);
        if (!all.empty() && (all.front()->Purchased() || all.front()->IsNone))
            SetItem(all.front().get(), *player, true, false);
    }
    // These draws replace the first entry put on above: about one in three for facial hair, one in
    // five for the accessory.
    if (random.Value() < 0.333f) randomOwned(CAS_FACIALHAIR);
    if (random.Value() < 0.2f) randomOwned(CAS_FACIALACC);
    for (eCasParts part :
         {CAS_TORSO, CAS_PANTS, CAS_SHOES, CAS_BOARD, CAS_GRIP, CAS_TRUCKS, CAS_WHEELS})
        randomOwned(part);
}

void CCasManager::ClearSkateshopSkater() {
    if (!game || game->gameState == CGame::GAME_LOAD) return;
    CCasModel* shop = skateshopCasModel.get();
    if (!shop) return;
    shop->transform().SetParent(nullptr, true);
    const int idle =
        game->SkaterActionManager
            ? game->SkaterActionManager->GetAnimStateHash(CSkaterActionManager::ACTION_IDLE)
            : 0;
    // The controller is assigned before Play, so the idle state starts in the controller just set.
    // The same state hash serves skater and board.
    shop->SetSkaterAnimator();
    if (shop->SkaterAnimator) shop->SkaterAnimator->Play(idle);
    shop->SetBoardAnimator();
    if (shop->BoardAnimator) shop->BoardAnimator->Play(idle);
}

// Dresses one part from the items marked for pedestrians. An empty list is reported once per part
// until the next LoadItems resets the flags.
void CCasManager::DressPedestrianPart(eCasParts part, CCasModel& model) {
    const std::vector<int>* indexes = PedestrianIndexes(part);
    ItemList* items = Items(part);
    if (!indexes || !items) return;
    if (indexes->empty()) {
        if (!reportedEmpty[part]) {
            reportedEmpty[part] = true;
            engine::Log::Warningf(
                "CCasManager: no {} item may dress pedestrians; they go without one", TypeId(part));
        }
        return;
    }
    // The draw picks a place in the index list, and the value there is the place in the part list:
    // with indexes {2, 5} a draw of 1 gives item 5.
    const int pick = (*indexes)[static_cast<std::size_t>(
        world().random().Range(0, static_cast<int>(indexes->size())))];
    if (pick < 0 || pick >= static_cast<int>(items->size())) return;
    SetItem((*items)[static_cast<std::size_t>(pick)].get(), model, false, false);
}

}  // namespace zandrel
