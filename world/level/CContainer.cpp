/*
 * Fills a level container from its saved records: each static record makes one object, each random
 * record makes one of its named choices, and a made object that is itself a container loads its
 * own records in turn. Load drops the previous objects, stops early if a setting filters the
 * container out, counts what the load would make, then spawns, places and tracks each object.
 * Nested loads share two function-local statics, the chain of open resources and the object
 * budget, which only the outermost load resets. Nothing locks them, so loads must run on one
 * thread.
 */
#include "world/level/CContainer.h"

#include <algorithm>
#include <unordered_map>

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/MeshRenderer.h"
#include "progression/career/CCareerManager.h"
#include "progression/career/CLevel.h"
#include "world/endless/CEndlessPiece.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CRandomObject.h"
#include "world/level/CSpecialPickup.h"
#include "world/level/CStaticObject.h"
#include "world/level/CTriggerPickup.h"

namespace zandrel {

namespace {

// A record picks its group by type or, without one, by a folder found in its path. Path searches
// take the first row that matches, so the order of the table decides for paths holding two of
// these folders.
struct Group {
    CContainer::eObjectType type;
    std::string_view lower;
    std::string_view upper;
    std::string_view folder;  // the path folder that selects the group
};

// clang-format off
constexpr std::array<Group, 6> kGroups = {{
    {CContainer::BUILDINGS, "buildings", "Buildings", "Buildings/"},
    {CContainer::GROUND,    "ground",    "Ground",    "Ground/"},
    {CContainer::ITEMS,     "items",     "Items",     "Items/"},
    {CContainer::PROPS,     "props",     "Props",     "Props/"},
    {CContainer::ENDLESS,   "endless",   "Endless",   "Endless/"},
    {CContainer::SK8,       "sk8",       "Sk8",       "Sk8/"},
}};
// clang-format on

// Records scale down to nothing below this x (world units).
constexpr float kMinimumScale = 0.001f;

engine::SceneObject* staticRoot(const engine::SceneObject& object) {
    return CContainer::ChildNamed(&object, "static", "Static");
}

engine::SceneObject* randomRoot(const engine::SceneObject& object) {
    return CContainer::ChildNamed(&object, "random", "Random");
}

// The resources of the containers loading now, outermost first: one named
// again is a level resource that contains itself.
std::vector<std::string>& loadingChain() {
    static std::vector<std::string> chain;
    return chain;
}

class ChainLink {
public:
    // An empty path adds nothing, and pushed_ remembers that, so the destructor removes only an
    // entry this link added. Links must end in reverse order of creation, which scoping them as
    // locals ensures.
    explicit ChainLink(const std::string& path) : pushed_(!path.empty()) {
        if (pushed_) loadingChain().push_back(path);
    }
    ~ChainLink() {
        if (pushed_) loadingChain().pop_back();
    }
    ChainLink(const ChainLink&) = delete;
    ChainLink& operator=(const ChainLink&) = delete;

private:
    bool pushed_;
};

bool inChain(const std::string& path) {
    const auto& chain = loadingChain();
    return std::find(chain.begin(), chain.end(), path) != chain.end();
}

// What the outermost load in progress has made: distinct resources that each
// place the next many times would make more than any level needs.
struct LoadBudget {
    // How many Loads are open, one inside another; 1 means the outermost is the only one.
    int depth = 0;
    std::size_t limit = 0;
    // Objects counted in the world across the outermost load and the loads nested in it.
    std::size_t made = 0;
    // Once set, spawn makes nothing more until a new outermost load resets the budget.
    bool spent = false;
};

LoadBudget& loadBudget() {
    static LoadBudget budget;
    return budget;
}

class BudgetScope {
public:
    explicit BudgetScope(std::size_t limit) {
        LoadBudget& b = loadBudget();
        // The old depth is tested, so only the outermost scope resets the record, writing its
        // depth back as 1. A nested container's own limit is ignored: with 500 outside and 50
        // inside, the whole load runs against 500.
        if (b.depth++ == 0) b = {1, limit, 0, false};
    }
    ~BudgetScope() { --loadBudget().depth; }
    BudgetScope(const BudgetScope&) = delete;
    BudgetScope& operator=(const BudgetScope&) = delete;
};

// The game runs: a game root exists. Without one (tools, previews) the
// container behaves as while authoring: nothing is filtered and pickups show.
CGame* playingGame(const engine::World& world) {
    return GameOf(world);
}

// The most objects a load would make, counted from the templates before any
// is copied: each resource's own objects and, for one whose root is a
// container, what its records load in turn (each resource counted once, one
// that loads itself as nothing, since it is cut off there). Resources that
// each place the next many times grow without bound; this finds it at once.
// It stops counting past `cap`.
class LoadEstimate {
public:
    LoadEstimate(engine::Resources& resources, std::size_t cap)
        : resources_(resources), cap_(cap) {}

    // Only one name of a random record is drawn, so the largest candidate stands for it: choices
    // of 3, 8 and 5 objects count as 8. The result is therefore a ceiling over the possible draws,
    // not the count of one draw.
    std::size_t OfRecords(const std::vector<CStaticObject>& statics,
                          const std::vector<CRandomObject>& randoms) {
        std::size_t n = 0;
        for (const CStaticObject& r : statics)
            n = Add(n, OfPath(r.Path + r.ObjectName));
        for (const CRandomObject& r : randoms) {
            std::size_t most = 0;
            for (const std::string& name : r.ObjectNames)
                most = name.empty() ? most : std::max(most, OfPath(r.Path + name));
            n = Add(n, most);
        }
        return n;
    }

private:
    // Sums stick at cap_ + 1, which means "too many". With a cap of 100, 90 + 30 gives 101, and
    // adding more leaves it at 101, so repeated additions cannot grow or wrap.
    std::size_t Add(std::size_t a, std::size_t b) const { return std::min(a + b, cap_ + 1); }

    // Results are remembered by path, so a chain of 20 resources that each place the next twice
    // reads 20 templates rather than walking about a million copies. A path still being counted
    // returns 0 without being stored, and a missing template is stored as 0.
    std::size_t OfPath(const std::string& path) {
        if (const auto it = known_.find(path); it != known_.end()) return it->second;
        if (std::find(open_.begin(), open_.end(), path) != open_.end()) return 0;
        const auto tmpl = resources_.LoadTemplate(path, false);
        if (!tmpl) return known_[path] = 0;
        open_.push_back(path);
        std::size_t n = std::min(tmpl->objectCount(), cap_ + 1);
        // Only containers on the template's root are followed, matching loadNested, which looks
        // for a container on the spawned object itself.
        for (const engine::TemplateComponent& component : tmpl->root().components) {
            if (component.type != "CContainer") continue;
            for (const engine::TemplateComponent& record : component.records)
                n = Add(n, OfRecord(record));
        }
        open_.pop_back();
        return known_[path] = n;
    }

    // Reads static and random records alike: a static one yields a single name, a random one
    // several, and the largest count wins. Names are joined to the folder only after the loop, so
    // the fields may come in any order.
    std::size_t OfRecord(const engine::TemplateComponent& record) {
        std::string folder;
        std::vector<std::string> names;
        for (const engine::TemplateField& f : record.fields) {
            if (f.key == "Path") {
                folder = f.value.text;
            } else if (f.key == "ObjectName" ||
                       (f.key.starts_with("Object") && f.key.ends_with("Name"))) {
                if (!f.value.text.empty()) names.push_back(f.value.text);
            }
        }
        std::size_t most = 0;
        for (const std::string& name : names)
            most = std::max(most, OfPath(folder + name));
        return most;
    }

    engine::Resources& resources_;
    std::size_t cap_;
    std::unordered_map<std::string, std::size_t> known_;
    std::vector<std::string> open_;
};

// Position, rotation, scale (repaired in the record), shadows and the model tag.
template <class Record>
void place(engine::SceneObject& object, Record& record) {
    object.SetActive(true);
    engine::Transform& t = object.transform();
    t.SetLocalPosition(record.Position);
    t.SetLocalRotation(record.Rotation);
    // Written as a negated test so that a NaN x, which fails every comparison, is repaired too; a
    // negative x is also replaced. Only x is tested but the whole scale changes, and the record
    // keeps the repaired value for later loads.
    if (!(record.Scale.x >= kMinimumScale)) record.Scale = engine::math::kOne;
    t.SetLocalScale(record.Scale);
    if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) {
        renderer->castShadows = record.CastShadows;
        renderer->receiveShadows = record.ReceiveShadows;
    }
    if (record.IsModel || record.Path.find("Models/") != std::string::npos) object.SetTag("model");
}

}  // namespace

CContainer::CContainer() = default;
CContainer::~CContainer() = default;

// Without a game nothing is filtered. Otherwise the container is held back only when its own
// category matches a setting that is switched off.
bool CContainer::filteredBySettings() const {
    if (!game) return false;
    return (DeleteIf == HIDING_PROPS && !game->CreateProps) ||
           (DeleteIf == HIDING_VEHICLES && !game->CreateVehicles);
}

void CContainer::Load(bool unloadUntracked, CEndlessPiece* piece) {
    engine::TraceCall(*this, "CContainer::Load");
    if (CGame* playing = playingGame(world())) game = playing;
    const bool filtered = playingGame(world()) && filteredBySettings();
    // The piece and the flag are kept because ReloadFiltered repeats this call later with the same
    // arguments.
    endlessPiece = piece;
    lastUnloadUntracked = unloadUntracked;
    // Comes before the filter check, so a container whose setting was just switched off loses its
    // objects, and a repeated Load does not leave two sets behind.
    Unload();
    // There is no level editor here, so no untracked objects to clear first.
    if (filtered) {
        holdAway();
        return;
    }
    showLoadRoots();
    // Puts this container's own resource on the chain, so a record that names it is refused by
    // spawn even at the top level.
    const ChainLink link(resourcePath);
    const BudgetScope budget(objectBudget);
    // Nested loads skip the estimate because the outermost one already counted their records.
    if (loadBudget().depth == 1 && !withinBudget()) return;

    staticLoadRoot = staticRoot(gameObject());
    if (!staticLoadRoot) {
        if (!StaticData.empty()) engine::Log::Error("Load ERROR: 'Static' child object not found.");
    } else {
        for (std::size_t i = 0; i < StaticData.size(); ++i)
            loadStaticObject(i, unloadUntracked);
    }

    randomLoadRoot = randomRoot(gameObject());
    if (!randomLoadRoot) {
        if (!RandomData.empty()) engine::Log::Error("Load ERROR: 'Random' child object not found.");
        return;
    }
    for (std::size_t i = 0; i < RandomData.size(); ++i)
        loadRandomObject(i, unloadUntracked);
}

// A filtered container keeps its object (it may be a piece's root or a layer's
// scenery): it stays empty and its load roots hide until the setting returns.
void CContainer::holdAway() {
    filteredAway = true;
    for (engine::SceneObject* root : {staticRoot(gameObject()), randomRoot(gameObject())}) {
        // A root that is already inactive is not listed, so showLoadRoots will not switch on
        // something hidden for another reason. On a second filtered load in a row, the roots
        // hidden by the first stay listed and are still restored later.
        if (!root || !root->activeSelf()) continue;
        root->SetActive(false);
        hiddenLoadRoots.emplace_back(root);
    }
}

void CContainer::showLoadRoots() {
    filteredAway = false;
    for (const auto& root : hiddenLoadRoots) {
        if (root) root->SetActive(true);
    }
    hiddenLoadRoots.clear();
}

void CContainer::ReloadFiltered(engine::World& world, eFilterCategory category) {
    // The containers are collected before any is reloaded, since Load creates and destroys objects
    // in the trees being walked. The references are checked again below because one reload can
    // remove a container further down the list. Load tests the setting afresh, so one that is
    // still filtered goes back to being held away.
    std::vector<engine::Ref<CContainer>> held;
    for (const auto& root : world.roots()) {
        for (CContainer* c : root->GetComponentsInChildren<CContainer>(true)) {
            if (c->filteredAway && c->DeleteIf == category) held.emplace_back(c);
        }
    }
    for (const auto& c : held) {
        if (c && !c->gameObject().destroyPending())
            c->Load(c->lastUnloadUntracked, c->endlessPiece.get());
    }
}

// The outermost load first counts what it would make; over its budget, it
// makes nothing.
bool CContainer::withinBudget() {
    const std::size_t would =
        LoadEstimate(world().resources(), objectBudget).OfRecords(StaticData, RandomData);
    // Exactly the budget is allowed: with 100, an estimate of 100 loads and 101 is refused. Unload
    // has already run by then, so a refused container stays empty.
    if (would <= objectBudget) return true;
    loadBudget().spent = true;
    engine::Log::Errorf(
        "# # # CONTAINER BUDGET: more than {} objects in one load; none made in container: {} !!!",
        objectBudget, stripName(gameObject().name()));
    return false;
}

void CContainer::Unload() {
    // Covers only the objects this container tracked; others under its groups are left to
    // unloadUntrackedObjects.
    world().DestroyLastFirst(spawnedObjects);
}

void CContainer::logFailure(const char* what, const std::string& path) const {
    engine::Log::Errorf("{}{} in container: {} !!!", what, path, stripName(gameObject().name()));
}

// Objects with no fitting group stay under the container's own object, so
// they go with it and keep their placement relative to it.
engine::SceneObject* CContainer::spawn(const std::string& path, engine::SceneObject* group) {
    // The chain holds the containers still loading around this one, so making any of them again
    // would nest without end. The same resource may still be placed many times side by side.
    if (inChain(path)) {
        logFailure("# # # CONTAINER CYCLE: ", path);
        return nullptr;
    }
    LoadBudget& budget = loadBudget();
    if (budget.spent) return nullptr;
    engine::Resources& resources = world().resources();
    const auto tmpl = resources.LoadTemplate(path, false);
    if (!tmpl) {
        logFailure("# # # CAN'T FIND: ", path);
        return nullptr;
    }
    engine::Transform& parent = group ? group->transform() : transform();
    // The difference in the world's object count charges the whole copied hierarchy, not just its
    // root. Objects of a nested container are charged later by their own spawn calls.
    const std::size_t before = world().objectCount();
    engine::SceneObject* object = resources.Instantiate(*tmpl, &parent);
    if (!object) logFailure("# # # CAN'T INSTANTIATE: ", path);
    budget.made += world().objectCount() - before;
    // The object that crosses the limit is still returned and placed; only later ones are refused.
    // With a limit of 100 and 98 made, a five-object template brings the total to 103, logs once,
    // and the following spawns return null silently.
    if (budget.made > budget.limit) {
        budget.spent = true;
        engine::Log::Errorf(
            "# # # CONTAINER BUDGET: more than {} objects in one load, stopped at "
            "{} in container: {} !!!",
            budget.limit, path, stripName(gameObject().name()));
    }
    return object;
}

void CContainer::loadStaticObject(std::size_t index, bool unloadUntracked) {
    // Taken by reference because place may write a repaired scale back into the record.
    CStaticObject& record = StaticData[index];
    const std::string path = record.Path + record.ObjectName;
    engine::SceneObject* group = record.ObjectType != NONE
                                     ? getObjectParent(staticLoadRoot.get(), record.ObjectType)
                                     : getObjectParent(staticLoadRoot.get(), record.Path);
    engine::SceneObject* object = spawn(path, group);
    if (!object) return;
    // "tems" also matches folders such as "Systems/": kept, level data relies on it.
    if (record.ObjectType == ITEMS || record.Path.find("tems") != std::string::npos)
        handleItem(*object);
    // Nested containers receive the same piece, so their static objects add to this total too.
    // Random objects are not counted.
    if (CEndlessPiece* piece = endlessPiece.get()) ++piece->TotalSubObjects;
    place(*object, record);
    if (auto* checkpoint = object->GetComponent<CCheckpoint>()) {
        checkpoint->Location = record.CheckpointLocation;
        checkpoint->TerrainSound = record.CheckpointTerrainSound;
        checkpoint->AmbienceSound = record.CheckpointAmbienceSound;
    }
    // Tracked before the nested load, so the next Unload reaches this object whatever its own
    // container manages to make.
    spawnedObjects.emplace_back(object);
    loadNested(*object, path, unloadUntracked);
}

void CContainer::loadRandomObject(std::size_t index, bool unloadUntracked) {
    CRandomObject& record = RandomData[index];
    // Drawn anew on each load, so reloading the same container can give a different object.
    const std::string path = record.Path + getRandomObjectName(record);
    engine::SceneObject* group = record.ObjectType != NONE
                                     ? getObjectParent(randomLoadRoot.get(), record.ObjectType)
                                     : getObjectParent(randomLoadRoot.get(), record.Path);
    engine::SceneObject* object = spawn(path, group);
    if (!object) return;
    place(*object, record);
    spawnedObjects.emplace_back(object);
    loadNested(*object, path, unloadUntracked);
}

// A special-pickup spot belongs to the piece or the career level; while
// authoring (or in a test run) a drink shows there, and plain pickups show.
void CContainer::handleItem(engine::SceneObject& object) {
    CGame* playing = playingGame(world());
    if (auto* special = object.GetComponent<CSpecialPickup>()) {
        const bool testing =
            playing && playing->CareerManager && playing->CareerManager->IsTesting();
        if (!playing || testing) {
            // Also taken during a test run inside a piece, which therefore does not get the spot
            // added to it.
            special->Initialize(CTriggerPickup::DRINK, false);
        } else if (CEndlessPiece* piece = endlessPiece.get()) {
            // The piece comes before the career level. With neither, the spot is left as it is.
            piece->AddSpecialPickup(object.transform());
        } else if (CLevel* level = playing->CareerManager
                                       ? playing->CareerManager->currentCLevel.get()
                                       : nullptr) {
            level->AddSpecialPickup(*special);
        }
        return;
    }
    if (playing) return;  // plain pickups set themselves up when they start
    if (auto* pickup = object.GetComponent<CTriggerPickup>()) {
        pickup->Initialize();
        pickup->Activate();
    }
}

void CContainer::loadNested(engine::SceneObject& object, const std::string& path,
                            bool unloadUntracked) {
    CContainer* nested = object.GetComponent<CContainer>();
    if (!nested) return;
    // Adds the path the object was spawned from, so the cycle check holds even if the nested
    // container has no resource path of its own. A path may then stand on the chain twice, which
    // does not matter to a membership test.
    const ChainLink link(path);
    nested->Load(unloadUntracked, endlessPiece.get());
}

std::string CContainer::getRandomObjectName(const CRandomObject& record) {
    tempRandomObjectNames.clear();
    // The first slot is added unconditionally, so the list is never empty and the draw has a valid
    // range. Slots "a", "", "b" give a list of two and an index of 0 or 1; a name repeated in two
    // slots takes two entries.
    tempRandomObjectNames.push_back(record.ObjectNames[0]);
    for (int i = 1; i < CRandomObject::kNames; ++i) {
        if (!record.ObjectNames[i].empty()) tempRandomObjectNames.push_back(record.ObjectNames[i]);
    }
    const int count = static_cast<int>(tempRandomObjectNames.size());
    return tempRandomObjectNames[world().random().Range(0, count)];
}

bool CContainer::IsLoaded() const {
    // Reads the object tree rather than spawnedObjects, so untracked objects under the groups
    // count as loaded too.
    return !getAll().empty();
}

std::vector<engine::SceneObject*> CContainer::getAll() const {
    std::vector<engine::SceneObject*> out;
    for (const engine::SceneObject* root : {staticRoot(gameObject()), randomRoot(gameObject())}) {
        if (!root) continue;
        for (const Group& g : kGroups) {
            const engine::SceneObject* group = CContainer::ChildNamed(root, g.lower, g.upper);
            if (!group) continue;
            for (const auto& child : group->children()) {
                // Objects waiting to be destroyed are left out, so right after Unload this returns
                // only what Unload did not cover. BtnUnload depends on that.
                if (!child->destroyPending()) out.push_back(child.get());
            }
        }
    }
    return out;
}

engine::SceneObject* CContainer::getObjectParent(const engine::SceneObject* root,
                                                 eObjectType type) {
    for (const Group& g : kGroups) {
        if (g.type == type) return CContainer::ChildNamed(root, g.lower, g.upper);
    }
    // A type outside the table, NONE included, has no group; spawn then uses the container's own
    // transform as parent.
    return nullptr;
}

engine::SceneObject* CContainer::getObjectParent(const engine::SceneObject* root,
                                                 std::string_view path) {
    for (const Group& g : kGroups) {
        // The folder may stand anywhere in the path and case matters. For "Props/Items/" the
        // result is the items group, because that row comes earlier in the table.
        if (path.find(g.folder) != std::string_view::npos)
            return CContainer::ChildNamed(root, g.lower, g.upper);
    }
    return nullptr;
}

std::string CContainer::stripName(const std::string& name) {
    // Cuts at the first space, then at the first bracket: "Bench (1)" and "Bench(Clone)" both
    // become "Bench". A name with neither is returned whole.
    std::string out = name.substr(0, name.find(' '));
    return out.substr(0, out.find('('));
}

void CContainer::BtnLoad() {
    CEndlessPiece* piece = GetComponent<CEndlessPiece>();
    // Load only adds to this total, so it must start from zero here or repeated loads would pile
    // up in the logged number.
    if (piece) piece->TotalSubObjects = 0;
    Load(true, piece);
    engine::Log::Infof("Loading: {} - num objects : {}", stripName(gameObject().name()),
                       piece ? piece->TotalSubObjects : 0);
}

void CContainer::BtnUnload() {
    // Tracked objects go first; the tree search that follows then finds only the untracked ones.
    Unload();
    unloadUntrackedObjects();
}

void CContainer::unloadUntrackedObjects() {
    removeUntracked(getAll(), gameObject().name());
}

void CContainer::removeUntracked(const std::vector<engine::SceneObject*>& objects,
                                 const std::string& ownerName) {
    // Walks backwards, so later siblings go before earlier ones, the same last-first order Unload
    // uses. Each object is switched off before it is destroyed.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        engine::Log::Infof("REMOVING UNTRACKED OBJECT: {}, FROM CONTAINER: {}", (*it)->name(),
                           ownerName);
        (*it)->SetActive(false);
        (*it)->world().Destroy(**it);
    }
}

bool CContainer::isTreeEmpty() const {
    return getAll().empty();
}

// Matches whole names exactly, in the two spellings of four groups; the endless and sk8 group
// names are not reserved here.
bool CContainer::isReservedNodeName(std::string_view name) {
    for (const std::string_view reserved :
         {"Buildings", "buildings", "Ground", "ground", "Items", "items", "Props", "props"}) {
        if (name == reserved) return true;
    }
    return false;
}

}  // namespace zandrel

namespace zandrel {

engine::SceneObject* CContainer::ChildNamed(const engine::SceneObject* parent,
                                            std::string_view lower, std::string_view upper) {
    // Accepting a null parent lets callers pass on the result of an earlier search unchecked. If
    // children with both spellings exist, the lower-case one wins.
    if (!parent) return nullptr;
    if (engine::SceneObject* found = parent->Find(lower)) return found;
    return parent->Find(upper);
}

}  // namespace zandrel
