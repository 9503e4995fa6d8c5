#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace zandrel {

class CGame;
class CCasItem;
class CCasModel;
class CPedestrian;

// The create-a-skater wardrobe, the skater model and pedestrian outfits.
class CCasManager : public engine::Component {
public:
    CGame* game = nullptr;
    // The shop's wardrobe model, shown on the main menu and the shop pages.
    engine::Ref<CCasModel> skateshopCasModel;
    enum ePedestrianType : int { HUMAN = 0, BIRD = 1 };
    static constexpr int NumPedTypes = 2;
    // An item's rarity.
    enum eCasClass : int { CAS_COMMON = 0, CAS_RARE = 1, CAS_EPIC = 2 };
    enum eCasParts : int {
        CAS_FACE = 0,
        CAS_HAT = 1,
        CAS_HAIR = 2,
        CAS_FACIALHAIR = 3,
        CAS_FACIALACC = 4,
        CAS_TORSO = 5,
        CAS_PANTS = 6,
        CAS_SHOES = 7,
        CAS_BOARD = 8,
        CAS_GRIP = 9,
        CAS_TRUCKS = 10,
        CAS_WHEELS = 11,
        MAX_CAS_PARTS = 12
    };
    // Parts from the face to the shoes may dress pedestrians.
    static constexpr int NumPedestrianParts = CAS_SHOES + 1;
    // False while the player has pedestrians off: nothing is handed out then.
    bool SpawnPedestrians = true;

    // The pools are made from these templates, sized by the wardrobe document.
    std::string PedestrianPrefab = "Prefabs/Pedestrians/Person";
    std::string BirdPrefab = "Prefabs/Pedestrians/Bird";
    int maxPedestrians = 0;
    int maxBirds = 0;

    // The wardrobe's items by part, in document order, and per pedestrian
    // part the places in that list of the items pedestrians may wear.
    using ItemList = std::vector<std::unique_ptr<CCasItem>>;
    ItemList Face, Hat, Hair, FacialHair, FacialAccessory, Torso, Pants, Shoes, Board, Grip, Trucks,
        Wheels;
    std::vector<int> PedFaceItemIndexes, PedHatItemIndexes, PedHairItemIndexes,
        PedFacialHairItemIndexes, PedFacialAccessoryItemIndexes, PedTorsoItemIndexes,
        PedPantsItemIndexes, PedShoesItemIndexes;
    ItemList* Items(eCasParts part);
    std::vector<int>* PedestrianIndexes(eCasParts part);

    CCasManager();
    ~CCasManager() override;
    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // Switches pedestrian spawning and re-spawns the pedestrians.
    void TogglePedestrians(bool on);
    // The skater's ragdoll takes over from the model (on) or hands back (off).
    void ToggleRagdollSkater(bool on);
    // The ragdoll's root body, which a bailing skater follows.
    engine::Ref<engine::Transform> RagdollHipsRigidBody;
    bool ragdollOn = false;
    engine::Ref<engine::SceneObject> skaterRagdoll;
    // Re-dresses every pooled pedestrian while pedestrians are on.
    void RandomizePedestrians();
    // Reads the wardrobe document: the pool sizes and the items.
    void LoadItems();
    // Dresses one part of the model with the item; `save` writes the
    // equipped item to the save record (not in this form).
    void SetItem(const CCasItem& item, CCasModel& model, bool save, bool selectingShavedHair);
    // A random item of the part's pedestrian list on the model; an empty list
    // leaves the part as it is (logged once).
    void DressPedestrianPart(eCasParts part, CCasModel& model);

    // --- the pedestrian pool ---
    // The people and the birds, by ePedestrianType; created once, never destroyed.
    std::array<std::vector<engine::Ref<CPedestrian>>, NumPedTypes> pedestrianPool;
    int MaxPedestrians() const { return static_cast<int>(pedestrianPool[HUMAN].size()); }
    int MaxBirds() const { return static_cast<int>(pedestrianPool[BIRD].size()); }
    // Hides every actor and, while spawning is on, makes them all available again.
    void ClearPedestrians();
    // Hides every actor and leaves the available lists as they are.
    void HidePedestriansForHighEndlessTiers();
    // A random available actor of the kind, which stops being available; none
    // while spawning is off or none of the kind is left.
    CPedestrian* GetPedestrian(ePedestrianType type);

private:
    void hideAllPedestrians();
    void makePool(ePedestrianType type, const std::string& prefab, int count);
    std::array<bool, NumPedestrianParts> reportedEmpty{};
    std::array<std::vector<engine::Ref<CPedestrian>>, NumPedTypes> availablePedestrians;
};

}  // namespace zandrel
