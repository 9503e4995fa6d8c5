#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace pugi {
class xml_node;
}  // namespace pugi

namespace engine {
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine

namespace zandrel {

class CGame;
class CCasItem;
class CCasModel;
class CPedestrian;
class CSkater;

// The create-a-skater wardrobe: the catalogue read from the wardrobe
// document, the player's equipped outfit, dressing of every model (the
// player, the shop and ragdoll copies, pedestrians), the pedestrian and
// bird pools and the bail ragdoll.
class CCasManager : public engine::Component {
public:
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
    enum eCasClass : int { CAS_COMMON = 0, CAS_RARE = 1, CAS_EPIC = 2 };
    enum eCasHatSubCategories : int {
        CAS_HAT_FORWARD = 0,
        CAS_HAT_BACKWARD = 1,
        CAS_HAT_CROOKED = 2,
        CAS_HAT_FUN = 3,
        MAX_CAS_HAT_SUB_CATEGORIES = 4
    };
    enum eCasTorsoSubCategories : int {
        CAS_TORSO_LONG = 0,
        CAS_TORSO_LAYERED = 1,
        CAS_TORSO_SHORT = 2,
        CAS_TORSO_TANK = 3,
        MAX_CAS_TORSO_SUB_CATEGORIES = 4
    };
    enum eCasPantsSubCategories : int {
        CAS_PANTS_LONG = 0,
        CAS_PANTS_MEDIUM = 1,
        CAS_PANTS_SHORT = 2,
        MAX_CAS_PANTS_SUB_CATEGORIES = 3
    };
    // Groupings of whole parts on the shop's outfits tab.
    enum eCasFaceSubCategories : int {
        CAS_FACE_FACE = 0,
        CAS_FACE_BEARD = 1,
        CAS_FACE_GLASSES = 2
    };
    enum eCasBoardSubCategories : int {
        CAS_BOARD_DECK = 0,
        CAS_BOARD_GRIP = 1,
        CAS_BOARD_TRUCKS = 2,
        CAS_BOARD_WHEELS = 3
    };
    // The bare-skin pieces of a character, found under "CAS_body".
    enum eSkinParts : int {
        SKIN_HAT = 0,
        SKIN_FACE = 1,
        SKIN_EARS = 2,
        SKIN_HEAD = 3,
        SKIN_ARMS = 4,
        SKIN_HANDS = 5,
        SKIN_CHEST = 6,
        SKIN_THIGHS = 7,
        SKIN_KNEES = 8,
        SKIN_ANKLES = 9,
        SKIN_FEET = 10,
        MAX_SKIN_PARTS = 11
    };
    enum ePedestrianType : int { HUMAN = 0, BIRD = 1 };
    static constexpr int NumPedTypes = 2;
    // Parts from the face to the shoes dress pedestrians and the ragdoll.
    static constexpr int NumPedestrianParts = CAS_SHOES + 1;

    // The part's type id in the wardrobe document ("face" ... "wheels").
    static const char* TypeId(eCasParts part);
    // The part's texture folder under "CAS/" ("cas_skin/" ... "cas_wheels/").
    static const char* TextureFolder(eCasParts part);

    CGame* game = nullptr;

    // --- the catalogue ---
    // Items by part, in document order; owned here for the life of the game.
    using ItemList = std::vector<std::unique_ptr<CCasItem>>;
    using ItemRefs = std::vector<CCasItem*>;
    ItemList Face, Hat, Hair, FacialHair, FacialAccessory, Torso, Pants, Shoes, Board, Grip, Trucks,
        Wheels;
    // The owned items of each part, in the order they became owned.
    ItemRefs FacePurchased, HatPurchased, HairPurchased, FacialHairPurchased,
        FacialAccessoryPurchased, TorsoPurchased, PantsPurchased, ShoesPurchased, BoardPurchased,
        GripPurchased, TrucksPurchased, WheelsPurchased;
    // Per pedestrian part, places in the item list of what pedestrians may wear.
    std::vector<int> PedFaceItemIndexes, PedHatItemIndexes, PedHairItemIndexes,
        PedFacialHairItemIndexes, PedFacialAccessoryItemIndexes, PedTorsoItemIndexes,
        PedPantsItemIndexes, PedShoesItemIndexes;
    ItemList* Items(eCasParts part);
    const ItemList* Items(eCasParts part) const;
    ItemRefs* PurchasedItems(eCasParts part);
    std::vector<int>* PedestrianIndexes(eCasParts part);

    // Per part the hash of its "equipped" item (the last one read); 0: none.
    std::array<int, MAX_CAS_PARTS> defaultItems{};
    // Base prices in coins by class, for items without their own cost.
    int commonItemBaseCost = 0;
    int rareItemBaseCost = 0;
    int epicItemBaseCost = 0;
    int commonBoardBaseCost = 0;
    int rareBoardBaseCost = 0;
    int epicBoardBaseCost = 0;
    int commonHatShoeBaseCost = 0;
    int rareHatShoeBaseCost = 0;
    int epicHatShoeBaseCost = 0;
    int maxPedestrians = 0;
    int maxBirds = 0;
    int totalPurchasable = 0;
    int totalPurchased = 0;
    int TotalPurchasable() const { return totalPurchasable; }
    int TotalPurchased() const { return totalPurchased; }
    int hairNoneHash = 0;  // of "hairNone"
    int hatNoneHash = 0;   // of "hatFwNone"

    // --- the equipped outfit ---
    // Per part the hash of the saved equipped item.
    std::array<int, MAX_CAS_PARTS> casEquippedHashes{};
    // Per part what the player's skater wears now, paid or not.
    std::array<CCasItem*, MAX_CAS_PARTS> CurrentEquippedItems{};
    // Per part the last item worn while it was owned.
    std::array<CCasItem*, MAX_CAS_PARTS> LastEquippedPurchasedItems{};

    // --- dressing ---
    engine::Ref<CCasModel> casModel;  // the player's, from the skater
    engine::Ref<CCasModel> skateshopCasModel;
    engine::Ref<CCasModel> ragdollCasModel;
    // Templates of the shop and ragdoll copies; without one the scene's own
    // model (skateshopCasModel) serves.
    std::string SkaterSkateshopPrefab;
    std::string SkaterRagdollPrefab;
    bool doCasIdle = false;       // the dressing lock the shop's buttons respect
    double casIdleTime = 0.0;     // game-clock s when the lock ends
    float casIdleSeconds = 0.1f;  // s a saved dressing holds the lock

    // --- the pools ---
    std::string PedestrianPrefab = "Prefabs/Pedestrians/Person";
    std::string BirdPrefab = "Prefabs/Pedestrians/Bird";
    std::vector<engine::Ref<CPedestrian>> pedestrians;
    std::vector<engine::Ref<CPedestrian>> birds;
    std::vector<engine::Ref<CPedestrian>> availablePedestrians;
    std::vector<engine::Ref<CPedestrian>> availableBirds;
    // False while the player has pedestrians off: nothing is handed out then.
    bool SpawnPedestrians = true;
    int MaxPedestrians() const { return maxPedestrians; }
    int MaxBirds() const { return maxBirds; }

    // --- the ragdoll ---
    engine::Ref<engine::Rigidbody> RagdollHipsRigidBody;
    // Hips, left up leg, left leg, right up leg, right leg, head, left arm,
    // left forearm, right arm, right forearm... in the order the bones are
    // listed in setRagdollRigidBodies.
    std::vector<engine::Ref<engine::Rigidbody>> ragdollRigidBodies;
    float ragdollLift = 0.2f;  // m above the skater the ragdoll is dropped

    CCasManager();
    ~CCasManager() override;
    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    void Update() override;

    // Items one document may hold: the game ships about a hundred, and each
    // item keeps a save record, of which a save keeps 10,000.
    static constexpr std::size_t kMaxItems = 10000;

    // Reads the wardrobe document of the data documents.
    void LoadItems();
    // Reads a wardrobe document's start elements, in order, from `root` on.
    void LoadItems(const pugi::xml_node& root);
    void IncrementPurchased();
    void AddItemToPurchased(CCasItem& item);
    // The first item of the list with that hash; for a part list, else its
    // default item; none when neither is there.
    CCasItem* findItem(const ItemList& itemList, int hash) const;
    // Records the item as its part's equipped one in memory and the save.
    void SkaterPartChanged(const CCasItem& item);
    int GetSkaterPartHash(int partIndex) const;
    // The equipped hashes from the save, and the player dressed in them.
    void setItemsFromSave();

    // Puts one item on a model with the part rules; `save` makes it the
    // part's equipped item, `selectingShavedHair` takes the hat off for a
    // shaved (none) hair.
    void SetItem(CCasItem* item, CCasModel& model, bool save, bool selectingShavedHair);
    // A random owned outfit on the player, every part saved.
    void RandomizeSkater(bool usePurchased);
    // The shop copy back on its own: unposed, idling.
    void ClearSkateshopSkater();
    // A random item of the part's pedestrian list on the model; an empty list
    // leaves the part as it is (logged once).
    void DressPedestrianPart(eCasParts part, CCasModel& model);

    // Takes every actor back.
    void ClearPedestrians();
    // New outfits for every pooled human while pedestrians are on.
    void RandomizePedestrians();
    // Hides every actor and leaves the available lists as they are.
    void HidePedestriansForHighEndlessTiers();
    // Switches pedestrian spawning, then takes back and re-dresses everyone.
    void TogglePedestrians(bool on);
    // A random available actor of the kind, which stops being available; none
    // while spawning is off or none of the kind is left.
    CPedestrian* GetPedestrian(ePedestrianType type);

    // Throws the ragdoll copy in the skater's place (on) or puts it away.
    void ToggleRagdollSkater(bool on);
    // The 11 bodies of the ragdoll's bones under `hips`' parent.
    void setRagdollRigidBodies(engine::Transform& reference);

    // The impulse on the ragdoll's hips of a bail: by the reason, the
    // skater's velocity and speed index, and a bail volume's target (set
    // when the volume has both) less the ragdoll's position.
    struct BailThrow {
        int reason = 0;  // CGame::eBailReason
        engine::Vector3 velocity{0.0f};
        int speedIndex = 0;
        engine::Vector3 hitNormal{0.0f};
        bool toTarget = false;
        engine::Vector3 target{0.0f};   // the chosen target's position
        engine::Vector3 ragdoll{0.0f};  // the ragdoll's position
    };
    static engine::Vector3 RagdollImpulse(const BailThrow& bail);

    // The price of an item without its own cost: by class, and hat or shoes,
    // board, or any other part.
    int BaseCost(eCasClass itemClass, eCasParts part) const;
    // A document colour "profile_colour" from the colour profiles; white
    // (logged) when it names none.
    engine::Vector4 ReadColor(std::string_view value) const;

private:
    int readCost(const pugi::xml_node& element, const CCasItem& item) const;
    bool isPlayer(const CCasModel& model) const;
    CCasItem* noneItem(const ItemList& list, int hash) const;
    void takeOff(eCasParts part, int noneHash, bool save);
    void applyPartRules(CCasItem& item, CCasModel& model, bool save, bool selectingShavedHair);
    void applyTexture(const CCasItem& item, CCasModel& model);
    void readItem(const pugi::xml_node& element);
    void readSettings(const pugi::xml_node& element);
    void hideAllPedestrians();
    void makePool(std::vector<engine::Ref<CPedestrian>>& pool, const std::string& prefab,
                  int count);
    CCasModel* makeCopy(const std::string& prefab);
    void randomOwned(eCasParts part, bool shavedWhenFirst = false);

    // The reader's state between elements.
    eCasClass readClass = CAS_EPIC;
    eCasParts readPart = CAS_FACE;
    int boardSponsors = 0;
    int torsoSponsors = 0;
    std::unordered_set<std::string> seenIds;
    std::unordered_map<int, std::string> seenHashes;
    std::size_t itemsRead = 0;
    std::array<bool, NumPedestrianParts> reportedEmpty{};
    mutable bool reportedNoNone = false;
};

}  // namespace zandrel
