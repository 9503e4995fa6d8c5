#include "economy/CCasManager.h"

#include <algorithm>
#include <cctype>

#include <pugixml.hpp>

#include "core/CGame.h"
#include "core/CXmlManager.h"
#include "economy/CCasItem.h"
#include "economy/CCasModel.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "skater/CSkater.h"
#include "world/ambient/CPedestrian.h"

namespace zandrel {

namespace {

struct PartRow {
    const char* typeId;  // the part's type id in the wardrobe document
    CCasManager::ItemList CCasManager::*items;
    std::vector<int> CCasManager::*pedestrianIndexes;  // none from the board on
};

using M = CCasManager;
// clang-format off
const std::array<PartRow, M::MAX_CAS_PARTS> kParts = {{
    {"face",            &M::Face,            &M::PedFaceItemIndexes},
    {"hat",             &M::Hat,             &M::PedHatItemIndexes},
    {"hair",            &M::Hair,            &M::PedHairItemIndexes},
    {"facial_hair",     &M::FacialHair,      &M::PedFacialHairItemIndexes},
    {"facial_acc",      &M::FacialAccessory, &M::PedFacialAccessoryItemIndexes},
    {"torso",           &M::Torso,           &M::PedTorsoItemIndexes},
    {"pants",           &M::Pants,           &M::PedPantsItemIndexes},
    {"shoes",           &M::Shoes,           &M::PedShoesItemIndexes},
    {"board",           &M::Board,           nullptr},
    {"grip",            &M::Grip,            nullptr},
    {"trucks",          &M::Trucks,          nullptr},
    {"wheels",          &M::Wheels,          nullptr},
}};
// clang-format on

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

CCasManager::CCasManager() = default;
CCasManager::~CCasManager() = default;

CCasManager::ItemList* CCasManager::Items(eCasParts part) {
    if (part < 0 || part >= MAX_CAS_PARTS) return nullptr;
    return &(this->*kParts[part].items);
}

std::vector<int>* CCasManager::PedestrianIndexes(eCasParts part) {
    if (part < 0 || part >= NumPedestrianParts) return nullptr;
    return &(this->*kParts[part].pedestrianIndexes);
}

void CCasManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CCasManager::Initialize");
    SpawnPedestrians = true;
    LoadItems();
}

void CCasManager::LoadItems() {
    for (const PartRow& row : kParts) {
        (this->*row.items).clear();
        if (row.pedestrianIndexes) (this->*row.pedestrianIndexes).clear();
    }
    reportedEmpty.fill(false);
    maxPedestrians = maxBirds = 0;
    CXmlManager* xml = game ? game->XmlManager.get() : nullptr;
    if (!xml) return;
    const CXmlManager::Reader doc = xml->GetXmlReader(CXmlManager::CAS);
    int part = CAS_FACE;
    // Start elements in document order; nesting carries no meaning.
    auto visit = [&](const pugi::xml_node& e, auto& self) -> void {
        const std::string name = e.name();
        if (name == "settings") {
            maxPedestrians = std::max(0, e.attribute("maxPedestrians").as_int(0));
            maxBirds = std::max(0, e.attribute("maxBirds").as_int(0));
        } else if (name == "type") {
            const std::string id = Lower(e.attribute("id").as_string());
            for (int p = 0; p < MAX_CAS_PARTS; ++p) {
                if (id == kParts[p].typeId) part = p;
            }
        } else if (name == "item") {
            auto item = std::make_unique<CCasItem>();
            ItemList& list = this->*kParts[part].items;
            item->id = e.attribute("id").as_string();
            item->displayName = e.attribute("text").as_string();
            item->model = e.attribute("model").as_string();
            item->texture = e.attribute("texture").as_string();
            item->IsNone = item->model.empty();
            item->part = part;
            item->Index = static_cast<int>(list.size());
            if (part < NumPedestrianParts &&
                std::string(e.attribute("allowPed").as_string()) == "true")
                (this->*kParts[part].pedestrianIndexes).push_back(item->Index);
            list.push_back(std::move(item));
        }
        for (const pugi::xml_node& child : e.children()) {
            if (child.type() == pugi::node_element) self(child, self);
        }
    };
    if (doc) visit(doc->document_element(), visit);
    xml->DisposeTempDoc();
}

void CCasManager::PostInitialize() {
    engine::TraceCall(*this, "CCasManager::PostInitialize");
    makePool(HUMAN, PedestrianPrefab, maxPedestrians);
    makePool(BIRD, BirdPrefab, maxBirds);
}

void CCasManager::makePool(ePedestrianType type, const std::string& prefab, int count) {
    auto& pool = pedestrianPool[type];
    if (!game || !pool.empty() || count <= 0) return;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* actor = world().resources().Instantiate(prefab);
        if (!actor) return;  // logged by the loader; the pool stays as it is
        actor->transform().SetPositionAndRotation(engine::math::kZero, engine::math::kIdentity);
        CPedestrian* pedestrian = actor->GetComponent<CPedestrian>();
        if (!pedestrian) {
            engine::Log::Errorf("CCasManager: {} has no CPedestrian; no pool of it", prefab);
            world().Destroy(*actor);
            return;
        }
        pedestrian->Initialize(*game);
        pool.emplace_back(pedestrian);
    }
}

void CCasManager::SetItem(const CCasItem& item, CCasModel& model, bool /*save*/,
                          bool /*selectingShavedHair*/) {
    if (item.part < 0 || item.part >= MAX_CAS_PARTS) return;
    model.worn[static_cast<std::size_t>(item.part)] = item.IsNone ? nullptr : &item;
}

void CCasManager::DressPedestrianPart(eCasParts part, CCasModel& model) {
    const std::vector<int>* indexes = PedestrianIndexes(part);
    const ItemList* items = Items(part);
    if (!indexes || !items) return;
    if (indexes->empty()) {
        if (!reportedEmpty[part]) {
            reportedEmpty[part] = true;
            engine::Log::Warningf(
                "CCasManager: no {} item may dress pedestrians; they go without one",
                kParts[part].typeId);
        }
        return;
    }
    const int pick = (*indexes)[static_cast<std::size_t>(
        world().random().Range(0, static_cast<int>(indexes->size())))];
    if (pick < 0 || pick >= static_cast<int>(items->size())) return;
    SetItem(*(*items)[static_cast<std::size_t>(pick)], model, false, false);
}

void CCasManager::OnBeginRun() {}

void CCasManager::OnEndRun() {}

void CCasManager::TogglePedestrians(bool on) {
    SpawnPedestrians = on;
    engine::TraceCall(*this, on ? "CCasManager::TogglePedestrians(true)"
                                : "CCasManager::TogglePedestrians(false)");
    ClearPedestrians();
    RandomizePedestrians();
}

void CCasManager::ToggleRagdollSkater(bool on) {
    if (on == ragdollOn) return;
    ragdollOn = on;
    engine::TraceCall(*this, on ? "CCasManager::ToggleRagdollSkater(true)"
                                : "CCasManager::ToggleRagdollSkater(false)");
    if (!game || !game->skater) return;
    // Found once: while it is on, the ragdoll sits at the top of the scene.
    if (!skaterRagdoll) skaterRagdoll = game->skater->gameObject().Find("Ragdoll");
    engine::SceneObject* ragdoll = skaterRagdoll.get();
    if (!ragdoll) return;
    if (on) {
        // The limbs start where the skater is and fall from there.
        const engine::Transform& skater = game->skater->transform();
        ragdoll->transform().SetParent(nullptr, false);
        ragdoll->transform().SetPositionAndRotation(skater.position(), skater.rotation());
        RagdollHipsRigidBody = ragdoll->transform().Find("Hips");
    }
    ragdoll->SetActive(on);
    if (!on) ragdoll->transform().SetParent(&game->skater->transform(), false);
    // The model hides while the ragdoll stands in for it.
    if (CCasModel* model = game->skater->CasModel.get()) {
        if (model->SkaterRoot) model->SkaterRoot->gameObject().SetActive(!on);
        if (model->BoardRoot) model->BoardRoot->gameObject().SetActive(!on);
    }
}

void CCasManager::RandomizePedestrians() {
    engine::TraceCall(*this, "CCasManager::RandomizePedestrians");
    if (!SpawnPedestrians) return;
    for (const auto& person : pedestrianPool[HUMAN]) {
        if (person) person->Randomize();
    }
}

void CCasManager::hideAllPedestrians() {
    for (const auto& kind : pedestrianPool) {
        for (const auto& actor : kind) {
            if (actor) actor->SetState(CPedestrian::NONE);
        }
    }
}

void CCasManager::ClearPedestrians() {
    hideAllPedestrians();
    for (int type = 0; type < NumPedTypes; ++type) {
        availablePedestrians[type].clear();
        if (SpawnPedestrians) availablePedestrians[type] = pedestrianPool[type];
    }
}

void CCasManager::HidePedestriansForHighEndlessTiers() {
    hideAllPedestrians();
}

CPedestrian* CCasManager::GetPedestrian(ePedestrianType type) {
    const int kind = static_cast<int>(type);  // a value read from a template may be any number
    if (!SpawnPedestrians || kind < 0 || kind >= NumPedTypes) return nullptr;
    auto& available = availablePedestrians[type];
    while (!available.empty()) {
        const int index = world().random().Range(0, static_cast<int>(available.size()));
        CPedestrian* actor = available[index].get();
        available.erase(available.begin() + index);
        if (actor) return actor;
    }
    return nullptr;
}

void CCasManager::ClearSkateshopSkater() {
    if (!game || game->GameState() == CGame::GAME_LOAD) return;
    CCasModel* model = skateshopCasModel.get();
    if (!model) return;
    model->transform().SetParent(nullptr, true);
    const CSkaterActionManager* actions = game->SkaterActionManager.get();
    if (!actions) return;
    const int idle = actions->GetAnimStateHash(CSkaterActionManager::ACTION_IDLE);
    if (model->SkaterAnimator) model->SkaterAnimator->Play(idle);
    if (model->BoardAnimator) model->BoardAnimator->Play(idle);
}

}  // namespace zandrel
