#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace zandrel {

class CEndlessPiece;
class CGame;
struct CRandomObject;
struct CStaticObject;

// Fills its scene object with children loaded by resource path from its
// placement records: the fixed ones under the child "static" and the drawn
// ones under "random", each in the group child of its type or path
// ("buildings", "ground", "items", "props", "endless", "sk8"). Spawned objects
// that carry a container are loaded in turn, so level resources nest; a
// resource that would load inside itself is cut off. Every load replaces the
// previous one. Include CStaticObject.h and CRandomObject.h to use the records.
class CContainer : public engine::Component {
public:
    enum eObjectType : int {
        NONE = 0,
        BUILDINGS = 1,
        GROUND = 2,
        ITEMS = 3,
        PROPS = 4,
        ENDLESS = 5,
        SK8 = 6,
        NUM_OBJECTTYPES = 7
    };
    enum eFilterCategory : int {
        NEVER = 0,
        HIDING_BUILDINGS = 1,
        HIDING_PROPS = 2,
        HIDING_VEHICLES = 3
    };
    static constexpr std::array<std::string_view, NUM_OBJECTTYPES> kObjectTypeNames = {
        "NONE", "BUILDINGS", "GROUND", "ITEMS", "PROPS", "ENDLESS", "SK8"};
    static constexpr std::array<std::string_view, 4> kFilterNames = {
        "NEVER", "HIDING_BUILDINGS", "HIDING_PROPS", "HIDING_VEHICLES"};

    CContainer();
    ~CContainer() override;

    // The setting that keeps the container empty while it is off.
    eFilterCategory DeleteIf = NEVER;
    std::vector<CStaticObject> StaticData;
    std::vector<CRandomObject> RandomData;
    engine::Ref<engine::SceneObject> staticLoadRoot;
    engine::Ref<engine::SceneObject> randomLoadRoot;
    // The piece the last load belonged to; none for a career level or the shop.
    engine::Ref<CEndlessPiece> endlessPiece;
    // What the container made and owns, in creation order.
    std::vector<engine::Ref<engine::SceneObject>> spawnedObjects;
    CGame* game = nullptr;
    std::vector<std::string> tempRandomObjectNames;
    // The resource the container was read from ("Prefabs/Endless/..."); a
    // record naming it, or one of the resources loading it, is a cycle.
    std::string resourcePath;
    // Objects one load may make, nested containers included; the outermost
    // container's budget holds for the whole load.
    std::size_t objectBudget = 100000;

    // Unloads, then loads every record. During play (a game root exists) a
    // container filtered by the props or vehicles setting stays empty with
    // its load roots hidden until the setting is turned on again.
    void Load(bool unloadUntracked, CEndlessPiece* endlessPiece);
    // The child named `lower`, else `upper` ("checkpoints" or "Checkpoints").
    static engine::SceneObject* ChildNamed(const engine::SceneObject* parent,
                                           std::string_view lower, std::string_view upper);
    // Deactivates and destroys what the container made, last first.
    void Unload();
    // Something stands in the group children.
    bool IsLoaded() const;
    // The direct children of the groups under "static", then under "random".
    std::vector<engine::SceneObject*> getAll() const;
    static engine::SceneObject* getObjectParent(const engine::SceneObject* root, eObjectType type);
    // The group of the first folder the path names ("Buildings/" ... "Sk8/").
    static engine::SceneObject* getObjectParent(const engine::SceneObject* root,
                                                std::string_view path);
    std::string getRandomObjectName(const CRandomObject& record);
    // "Bench (Clone)" and "Bench(2)" log as "Bench".
    static std::string stripName(const std::string& name);
    // Held away by its setting at the last load.
    bool FilteredAway() const { return filteredAway; }

    // The props or vehicles setting was turned on: every container it kept
    // empty loads again, with the piece of its last load.
    static void ReloadFiltered(engine::World& world, eFilterCategory category);

    // --- authoring operations, never called by the running game ---
    void BtnLoad();                 // a load for the own piece, logging its count of placements
    void BtnUnload();               // Unload, then unloadUntrackedObjects
    void unloadUntrackedObjects();  // destroys whatever stands in the groups
    // Logs, hides and destroys each object, the last first (the piece's
    // authoring unload shares it).
    static void removeUntracked(const std::vector<engine::SceneObject*>& objects,
                                const std::string& ownerName);
    bool isTreeEmpty() const;
    static bool isReservedNodeName(std::string_view name);

private:
    bool filteredBySettings() const;
    void holdAway();
    void showLoadRoots();
    void loadStaticObject(std::size_t index, bool unloadUntracked);
    void loadRandomObject(std::size_t index, bool unloadUntracked);
    bool withinBudget();
    engine::SceneObject* spawn(const std::string& path, engine::SceneObject* group);
    void handleItem(engine::SceneObject& object);
    void loadNested(engine::SceneObject& object, const std::string& path, bool unloadUntracked);
    void logFailure(const char* what, const std::string& path) const;

    bool lastUnloadUntracked = true;
    bool filteredAway = false;
    std::vector<engine::Ref<engine::SceneObject>> hiddenLoadRoots;
};

}  // namespace zandrel
